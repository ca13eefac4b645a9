#pragma once

#include <cstdint>

// Character codes of the keys the program acts on.
namespace KeyCode {
constexpr uint8_t CtrlC = 3;
constexpr uint8_t Backspace = 8;
constexpr uint8_t Tab = 9;
constexpr uint8_t Enter = 13;
constexpr uint8_t CtrlZ = 26;
constexpr uint8_t Esc = 27;
}  // namespace KeyCode

// PC keyboard scan codes of extended keys.
namespace ScanCode {
constexpr uint8_t F1 = 59;  // F2..F10 follow: 60..68
constexpr uint8_t Home = 71;
constexpr uint8_t Up = 72;
constexpr uint8_t PageUp = 73;
constexpr uint8_t Left = 75;
constexpr uint8_t Right = 77;
constexpr uint8_t End = 79;
constexpr uint8_t Down = 80;
constexpr uint8_t PageDown = 81;
constexpr uint8_t Insert = 82;
constexpr uint8_t Delete = 83;
constexpr uint8_t F11 = 133;
constexpr uint8_t F12 = 134;
}  // namespace ScanCode
