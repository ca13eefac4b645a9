/*
 * Builds the --help text: fixed lines before and after the options, and between them one entry per
 * option of Options. Each entry's label sits in a column wide enough for the widest label, and its
 * help is wrapped to the rest of the 79 columns. Placeholders in the help are expanded into the
 * fill tokens or the method name lines.
 */
#include "cli/usage_text.h"

#include <algorithm>
#include <string_view>

#include "cli/method_names.h"
#include "cli/name_lists.h"
#include "cli/option_table.h"
#include "runtime/wrapped_text.h"

namespace {

constexpr std::string_view BeforeOptions =
    "Usage: sortbench [--seed S] [--elements \"E...\"]\n"
    "  or:  sortbench --table [--size N[,N...]] [--fill NAME] [--seed S]\n"
    "                 [--csv | --spreadsheet] [--svg FILE]\n"
    "  or:  sortbench --trace METHOD (--elements \"E...\" | --size K [--seed S])\n"
    "                 [--csv | --spreadsheet | --worksheet [full]]\n"
    "  or:  sortbench --help | --version\n"
    "Without options: the full-screen workbench for demonstrating sorting methods\n"
    "(Hungarian interface) in this terminal, which must be at least 80x24.\n"
    "\n";

constexpr std::string_view AfterOptions =
    "\n"
    "--fill and --svg are valid only with --table, --worksheet only with --trace,\n"
    "--elements with --trace or the workbench, --size, --csv and --spreadsheet with\n"
    "--table or --trace.\n"
    "\n"
    "The step view's elements typed last are kept in\n"
    "$XDG_STATE_HOME/sortbench/lesson (~/.local/state/sortbench/lesson).\n"
    "\n"
    "Exit status: 0 on success; 2 for a wrong command line; 1 when the workbench\n"
    "has no usable terminal or the output cannot be written; 255 after Ctrl+C in\n"
    "the workbench.\n"
    "Keys, menus and more: man sortbench\n";

// The last column a line of the options' texts may reach.
constexpr size_t LineWidth = 79;

// An option as its line starts: "-h, --help", "--size N".
std::string Label(const OptionEntry& option) {
  // A short form puts "-x, " before the dashed long name; an option that takes a value adds its
  // argument name after a blank, as in "--size N".
  std::string label = option.Short != '\0' ? std::string{'-', option.Short} + ", " : "";
  label += Dashed(option);
  if (option.Value == Takes::Value) label += " " + std::string(option.Argument);
  return label;
}

std::vector<std::string> HelpLines(const OptionEntry& option, bool utf8, size_t width) {
  std::string text(option.Help);
  constexpr std::string_view fills = "@fills@";
  // Only the first @fills@ is replaced, and before wrapping, so the list is wrapped along with the
  // text.
  if (const size_t at = text.find(fills); at != std::string::npos)
    text.replace(at, fills.size(), JoinedList(TokensOfFills(), "or"));
  std::vector<std::string> lines;
  for (std::string& line : WrappedAtBlanks(text, width)) {
    // @methods@ is recognized only as a whole wrapped line, and is replaced by the lines
    // MethodNameLines gives, as they come.
    if (line != "@methods@") {
      lines.push_back(std::move(line));
      continue;
    }
    for (std::string& names : MethodNameLines(utf8)) lines.push_back(std::move(names));
  }
  return lines;
}

}  // namespace

std::string UsageText(bool utf8) {
  size_t widest = 0;
  for (const OptionEntry& option : Options) widest = std::max(widest, Label(option).size());
  // Two blanks before the widest option and two after it.
  const size_t column = widest + 4;
  std::string text(BeforeOptions);
  for (const OptionEntry& option : Options) {
    std::string lead = "  " + Label(option);
    for (const std::string& line : HelpLines(option, utf8, LineWidth - column)) {
      // On the first line this pads the label to the column; after clear(), the same resize gives
      // only blanks, which indent the following lines.
      lead.resize(column, ' ');
      text += lead + line + '\n';
      lead.clear();
    }
  }
  return text + std::string(AfterOptions);
}
