#include "web_backend/page_calls.h"

#include <emscripten.h>

#include <array>

#include "runtime/cp437.h"

namespace {

// The page's side of each call lives in sortbench_page.js; these only
// carry the arguments across.
EM_JS(void, PaintRowInPage, (int row, const uint16_t* glyphs, const uint8_t* attributes, int columns), {
  Module.page.PaintRow(row, HEAPU16.subarray(glyphs >> 1, (glyphs >> 1) + columns),
                       HEAPU8.subarray(attributes, attributes + columns));
});

EM_JS(void, PlaceCursorInPage, (int column, int row), { Module.page.PlaceCursor(column, row); });

EM_JS(void, FlashPage, (), { Module.page.Flash(); });

EM_JS(int, TakeKeyFromPage, (char* name, int size), {
  const key = Module.page.TakeKey();
  if (key === null) return 0;
  stringToUTF8(key, name, size);
  return 1;
});

EM_ASYNC_JS(int, WaitInPage, (int milliseconds), { return await Module.page.Wait(milliseconds); });

// A browser that refuses the page its storage (a private window, a file
// opened under strict settings) keeps nothing, and says nothing about it.
EM_JS(int, KeptInPage, (const char* name, char* text, int size), {
  let kept = null;
  try {
    kept = window.localStorage.getItem(UTF8ToString(name));
  } catch (refused) {
  }
  if (kept === null || kept.length >= size) return 0;
  stringToUTF8(kept, text, size);
  return 1;
});

EM_JS(void, KeepInPage, (const char* name, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
  } catch (refused) {
  }
});

EM_JS(void, EndInPage, (int status, const char* message), { Module.page.End(status, UTF8ToString(message)); });

// Every glyph of the code page lies in Unicode's first plane: one UTF-16 unit each.
static_assert([] {
  for (int byte = 0; byte < 256; ++byte)
    if (Cp437Glyph(static_cast<uint8_t>(byte)) > 0xFFFF) return false;
  return true;
}());

}  // namespace

void PagePaintRow(int row, const std::array<Cell, ScreenColumns>& cells) {
  std::array<uint16_t, ScreenColumns> glyphs;
  std::array<uint8_t, ScreenColumns> attributes;
  for (int column = 0; column < ScreenColumns; ++column) {
    glyphs[column] = static_cast<uint16_t>(Cp437Glyph(cells[column].Char));
    attributes[column] = cells[column].Attr;
  }
  PaintRowInPage(row, glyphs.data(), attributes.data(), ScreenColumns);
}

void PagePlaceCursor(int column, int row) { PlaceCursorInPage(column, row); }

void PageFlash() { FlashPage(); }

std::string PageTakeKey() {
  // The longest name the page gives is a few letters ("ArrowRight").
  char name[32];
  return TakeKeyFromPage(name, sizeof name) ? std::string(name) : std::string();
}

bool PageWait(int milliseconds) { return WaitInPage(milliseconds) != 0; }

std::string PageKept(std::string_view name) {
  // Longer than any text the program keeps: the rest is no text of its.
  char text[1024];
  return KeptInPage(std::string(name).c_str(), text, sizeof text) ? std::string(text) : std::string();
}

void PageKeep(std::string_view name, std::string_view text) {
  KeepInPage(std::string(name).c_str(), std::string(text).c_str());
}

void PageEnd(int status, std::string_view message) { EndInPage(status, std::string(message).c_str()); }
