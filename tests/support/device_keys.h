/*
 * Builds each named key at compile time: characters through Key::Char, and cursor and function
 * keys through Key::Extended with their scan code.
 */
#pragma once

#include "text_screen/key.h"
#include "text_screen/key_codes.h"

// The keys the stepped views' tests press.
constexpr Key Space = Key::Char(' '), Backspace = Key::Char(KeyCode::Backspace), Esc = Key::Char(KeyCode::Esc);
constexpr Key Right = Key::Extended(ScanCode::Right), Left = Key::Extended(ScanCode::Left);
constexpr Key Home = Key::Extended(ScanCode::Home), End = Key::Extended(ScanCode::End);
constexpr Key F1 = Key::Extended(ScanCode::F1);
constexpr Key Enter = Key::Char(KeyCode::Enter), Up = Key::Extended(ScanCode::Up), Down = Key::Extended(ScanCode::Down);
