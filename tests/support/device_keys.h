#pragma once

#include "text_screen/console_device.h"
#include "text_screen/key_codes.h"

// The keys the stepped views' tests press, as the device gives them.
constexpr DeviceKey Space{' ', 0}, Backspace{KeyCode::Backspace, 0}, Esc{KeyCode::Esc, 0};
constexpr DeviceKey Right{KeyCode::Extended, ScanCode::Right}, Left{KeyCode::Extended, ScanCode::Left};
constexpr DeviceKey Home{KeyCode::Extended, ScanCode::Home}, End{KeyCode::Extended, ScanCode::End};
constexpr DeviceKey F1{KeyCode::Extended, ScanCode::F1};
