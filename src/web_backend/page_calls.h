#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "text_screen/screen.h"

// What the program asks of the page it runs in (sortbench_page.js), each a
// call into the page's script. Rows count from 0.

// Paints one row of the screen: its glyphs and attributes.
void PagePaintRow(int row, const std::array<Cell, ScreenColumns>& cells);
// Puts the cursor on a cell, 1-based as the console counts.
void PagePlaceCursor(int column, int row);
void PageFlash();

// The name of the oldest key the page has queued, as the browser names it
// ("a", "Enter", "Break"); empty when none is waiting.
std::string PageTakeKey();

// Yields to the browser until the page queues a new key or the time has
// passed (milliseconds; below 0, no limit); gives whether the whole time
// passed without a key. Keys queued before the call do not end it, so a
// pause with the device's queue full still pauses.
bool PageWait(int milliseconds);

// A short text the page keeps under a name from one visit to the next (the
// browser's storage for the page): empty where it keeps none, or may not.
std::string PageKept(std::string_view name);
void PageKeep(std::string_view name, std::string_view text);

// The program has ended: the page shows how and offers to start it again.
void PageEnd(int status, std::string_view message);
