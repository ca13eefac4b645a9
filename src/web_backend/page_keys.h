#pragma once

#include <optional>
#include <string_view>

#include "text_screen/key.h"

// The PC key for a key the page names as the browser does (KeyboardEvent.key):
// a character ("a", "é", "ő") or a named key ("Enter", "ArrowUp", "F1"),
// and "Break" for the break key. Nothing for a name the PC keyboard has no
// code for, or a character code page 437 lacks, as the terminal drops them.
std::optional<Key> PcKeyOf(std::string_view name);
