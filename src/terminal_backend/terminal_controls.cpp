/*
 * Fills TerminalControls from the loaded terminfo entry. Strings without parameters are padded,
 * strings with parameters stay as terminfo gives them (nullptr where absent), and flags and
 * numbers decide wrapping and colour.
 */
#include "terminal_backend/terminal_controls.h"

#include "terminal_backend/terminfo_string.h"

TerminalControls TerminalControls::OfTerminal() {
  TerminalControls controls;
  const auto fixed = [](const char* name) { return WithPadding(TerminfoString(name)); };
  controls.Clear = fixed("clear");
  controls.ClearLine = fixed("el");
  controls.ColumnZero = fixed("cr");
  controls.Left = fixed("cub1");
  controls.Down = fixed("cud1");
  controls.Up = fixed("cuu1");
  controls.Plain = fixed("sgr0");
  controls.Bold = fixed("bold");
  controls.Blink = fixed("blink");
  controls.Reverse = fixed("rev");
  controls.DefaultColours = fixed("op");
  // flash is used only where bel is absent.
  controls.Bell = TerminfoString("bel") != nullptr ? fixed("bel") : fixed("flash");
  controls.WrapOff = fixed("rmam");
  controls.WrapOn = fixed("smam");
  controls.MoveTo = TerminfoString("cup");
  controls.ToColumn = TerminfoString("hpa");
  controls.ToRow = TerminfoString("vpa");
  controls.RightBy = TerminfoString("cuf");
  controls.EraseBy = TerminfoString("ech");
  controls.SetForeground = TerminfoString("setaf");
  controls.SetBackground = TerminfoString("setab");
  controls.AutoWrap = TerminfoFlag("am");
  controls.WrapDeferred = TerminfoFlag("xenl");
  // Colour needs both setaf and setab, at least 8 colours, and 64 pairs, one for each foreground
  // and background of eight colours (8 × 8 = 64).
  controls.Colours = controls.SetForeground != nullptr && controls.SetBackground != nullptr &&
                     TerminfoNumber("colors") >= 8 && TerminfoNumber("pairs") >= 64;
  return controls;
}
