/*
 * Defines the option table, one row per option, with fields not written taking OptionEntry's
 * defaults. The rows' order matters: getopt's codes, the manual page's entries and a compile-time
 * check all follow it. Help texts carry their own line breaks, and some hold "@fills@" or
 * "@methods@" where the names are to go.
 */
#include "cli/option_table.h"

// ReadOptions gives row i the getopt code 256 plus i, and MakeManualPage expects the page's
// entries in this order. The check below also requires row i to hold the OptionId whose value is
// i. A new option therefore takes the same place here as in the enum.
constexpr std::array<OptionEntry, OptionCount> Options = {{
    {.Id = OptionId::Table,
     .Name = "table",
     .Help = "compare the sorting methods on each fill: print the\n"
             "comparisons, moves (an exchange is three) and time of\n"
             "each; needs no terminal"},
    {.Id = OptionId::Size,
     .Name = "size",
     .Value = Takes::Value,
     .Argument = "N",
     .ManualArgument = R"(N\fR[\fP,N\fR...]\fP)",
     .With = Serves::TableOrTrace,
     .Help = "the number of elements, 100..1000 (default 1000); a list\n"
             "such as 100,200,400,800 gives each size in turn and how\n"
             "much the counts and times grew from one to the next"},
    {.Id = OptionId::Fill,
     .Name = "fill",
     .Value = Takes::Value,
     .Argument = "NAME",
     .ManualArgument = "name",
     .With = Serves::Table,
     .Completion = Offers::Fills,
     .Help = "only this fill: @fills@ (default: every fill)"},
    {.Id = OptionId::Seed,
     .Name = "seed",
     .Value = Takes::Value,
     .Argument = "S",
     .ManualArgument = "S",
     .Help = "start every fill from S, 0..4294967295 (default: from the\n"
             "clock); the same seed and size give the same arrays, in the\n"
             "workbench and in the table alike"},
    {.Id = OptionId::Csv,
     .Name = "csv",
     .With = Serves::TableOrTrace,
     .ChoosesForm = true,
     .Help = "comma-separated values with a header line, for spreadsheets;\n"
             "each row of the table names its seed"},
    {.Id = OptionId::Spreadsheet,
     .Name = "spreadsheet",
     .With = Serves::TableOrTrace,
     .ChoosesForm = true,
     .Help = "the same columns as a spreadsheet set to Hungarian opens\n"
             "them: semicolons, decimal commas, Hungarian names, UTF-8\n"
             "with a byte-order mark; a list that would read as one\n"
             "number there as a formula giving its text, =\"12 345 678\""},
    {.Id = OptionId::Svg,
     .Name = "svg",
     .Value = Takes::Value,
     .Argument = "FILE",
     .ManualArgument = "file",
     .With = Serves::Table,
     .Completion = Offers::Files,
     .Help = "with --table, also draw the growth as an SVG chart into\n"
             "FILE: time and comparisons against size, per fill"},
    {.Id = OptionId::Trace,
     .Name = "trace",
     .Value = Takes::Value,
     .Argument = "METHOD",
     .ManualArgument = "method",
     .Completion = Offers::Methods,
     .Help = "print one method's run step by step; METHOD by its English\n"
             "or Hungarian name, the Hungarian with or without accents:\n"
             "@methods@"},
    {.Id = OptionId::Elements,
     .Name = "elements",
     .Value = Takes::Value,
     .Argument = "E",
     .ManualArgument = "e...",
     .With = Serves::TraceOrWorkbench,
     .Help = "the trace's elements: 2..25 whole numbers from -999 to 999\n"
             "separated by blanks, as the step view's \"A\" takes them\n"
             "(with --trace, --size K, 2..25, shuffles 1..K from --seed);\n"
             "for the workbench, the step view's elements, in place of\n"
             "those kept from the last run"},
    {.Id = OptionId::Worksheet,
     .Name = "worksheet",
     .Value = Takes::OptionalWord,
     .Argument = "full",
     .With = Serves::Trace,
     .ChoosesForm = true,
     .Help = "the trace as a task sheet: the pupils write each step's\n"
             "outcome, exchange or moves, array and counts; after a\n"
             "form feed its answer key. --worksheet full gives the\n"
             "outcomes and exchanges or moves on the sheet as well"},
    {.Id = OptionId::Help, .Name = "help", .Short = 'h', .Help = "show this help and exit"},
    {.Id = OptionId::Version, .Name = "version", .Short = 'V', .Help = "show the version and exit"},
}};

// OptionOf finds a row by its place.
static_assert([] {
  // Each row's Id, as a number, must equal its index; a swapped or misplaced row stops the build.
  for (size_t i = 0; i < Options.size(); ++i)
    if (static_cast<size_t>(Options[i].Id) != i) return false;
  // Reached only when every row matched its place.
  return true;
}());
