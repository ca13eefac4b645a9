#pragma once

#include <string>

// The terminal's own control strings that the frame painter writes with,
// read once from the terminal's terminfo entry. A fixed string is kept
// padded and is empty where the terminal lacks it; a string with
// parameters is kept as terminfo has it, nullptr where lacking.
struct TerminalControls {
  std::string Clear;           // clear: the screen, the cursor home
  std::string ClearLine;       // el: from the cursor to the line's end
  std::string ColumnZero;      // cr
  std::string Left;            // cub1
  std::string Down;            // cud1
  std::string Up;              // cuu1
  std::string Plain;           // sgr0: no attributes, the default colours
  std::string Bold;            // bold
  std::string Blink;           // blink
  std::string Reverse;         // rev
  std::string DefaultColours;  // op
  std::string Bell;            // bel, else flash
  std::string WrapOff;         // rmam
  std::string WrapOn;          // smam
  const char* MoveTo = nullptr;         // cup
  const char* ToColumn = nullptr;       // hpa
  const char* ToRow = nullptr;          // vpa
  const char* RightBy = nullptr;        // cuf
  const char* EraseBy = nullptr;        // ech
  const char* SetForeground = nullptr;  // setaf
  const char* SetBackground = nullptr;  // setab
  bool AutoWrap = false;                // am: writing the last column moves the cursor on
  bool WrapDeferred = false;            // xenl: ...only with the next character
  bool Colours = false;                 // eight colours and the strings to set them

  // From the terminfo entry loaded with LoadTerminfo.
  static TerminalControls OfTerminal();
};
