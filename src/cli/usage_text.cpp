#include "cli/usage_text.h"

#include <string_view>

#include "cli/method_names.h"

namespace {

constexpr std::string_view BeforeMethods =
    "Usage: sortbench [--seed S] [--elements \"E...\"]\n"
    "  or:  sortbench --table [--size N[,N...]] [--fill NAME] [--seed S]\n"
    "                 [--csv | --spreadsheet] [--svg FILE]\n"
    "  or:  sortbench --trace METHOD (--elements \"E...\" | --size K [--seed S])\n"
    "                 [--csv | --spreadsheet | --worksheet [full]]\n"
    "  or:  sortbench --help | --version\n"
    "Without options: the full-screen workbench for demonstrating sorting methods\n"
    "(Hungarian interface) in this terminal, which must be at least 80x24.\n"
    "\n"
    "  --table         compare the five sorting methods on each fill: print the\n"
    "                  comparisons, exchanges and time of each; needs no terminal\n"
    "  --size N        the number of elements, 100..1000 (default 1000); a list\n"
    "                  such as 100,200,400,800 gives each size in turn and how\n"
    "                  much the counts and times grew from one to the next\n"
    "  --fill NAME     only this fill: ascending, descending, equal, random or\n"
    "                  nearly-sorted (default: all five)\n"
    "  --seed S        start every fill from S, 0..4294967295 (default: from the\n"
    "                  clock); the same seed and size give the same arrays, in the\n"
    "                  workbench and in the table alike\n"
    "  --csv           comma-separated values with a header line, for spreadsheets;\n"
    "                  each row of the table names its seed\n"
    "  --spreadsheet   the same columns as a spreadsheet set to Hungarian opens\n"
    "                  them: semicolons, decimal commas, Hungarian names, UTF-8\n"
    "                  with a byte-order mark; a list that would read as one\n"
    "                  number there as a formula giving its text, =\"12 345 678\"\n"
    "  --svg FILE      with --table, also draw the growth as an SVG chart into\n"
    "                  FILE: time and comparisons against size, per fill\n"
    "  --trace METHOD  print one method's run step by step; METHOD by its English\n"
    "                  or Hungarian name, the Hungarian with or without accents:\n";

constexpr std::string_view AfterMethods =
    "  --elements E    the trace's elements: 2..25 whole numbers from -999 to 999\n"
    "                  separated by blanks, as the step view's \"A\" takes them\n"
    "                  (with --trace, --size K, 2..25, shuffles 1..K from --seed);\n"
    "                  for the workbench, the step view's elements, in place of\n"
    "                  those kept from the last run\n"
    "  --worksheet     the trace as a task sheet: the pupils write each step's\n"
    "                  outcome, exchange, array and counts; after a form feed\n"
    "                  its answer key. --worksheet full gives the outcomes and\n"
    "                  exchanges on the sheet as well\n"
    "  -h, --help      show this help and exit\n"
    "  -V, --version   show the version and exit\n"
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

constexpr std::string_view MethodIndent = "                  ";

}  // namespace

std::string UsageText(bool utf8) {
  std::string text(BeforeMethods);
  for (const std::string& line : MethodNameLines(utf8)) text += std::string(MethodIndent) + line + '\n';
  return text + std::string(AfterMethods);
}
