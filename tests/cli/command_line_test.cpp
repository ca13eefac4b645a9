/*
 * Tests the command-line parser and the run wrapper around it. One table pairs good argument lists
 * with the CommandLine each must parse to, and another pairs bad ones with the exact one-line
 * problem each must give. Further checks cover help and version output. Helpers build an expected
 * CommandLine from a default one, setting only what a case names, so equality also requires every
 * other field to keep its default. RunSortbench returns the status and the captured standard
 * output and error as an Outcome.
 */
#include "support/method_print.h"
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/method_names.h"
#include "cli/parse_arguments.h"
#include "cli/run_sortbench.h"
#include "model/method_table.h"
#include "support/split_text.h"
#include "support/text_match.h"

// Readable failures: what a parse gave, not its bytes.
void PrintTo(const CommandLine& line, std::ostream* os) {
  // GoogleTest calls a PrintTo overload for the type when it prints a value in a failed EXPECT_EQ.
  // The enums are printed as their numbers.
  const TableRequest& t = line.Table;
  *os << "{command " << static_cast<int>(line.What) << ", sizes";
  // Each size follows a blank, so the list 100,200 prints as "sizes 100 200".
  for (int size : t.Sizes) *os << " " << size;
  *os << ", fill "
      << (t.Fill ? static_cast<int>(*t.Fill) : -1) << ", seed " << (t.Seed ? std::to_string(*t.Seed) : "none")
      << ", csv " << t.Csv << ", spreadsheet " << t.Spreadsheet << ", chart " << t.Chart.value_or("none") << ", workbench seed " << (line.Seed ? std::to_string(*line.Seed) : "none")
      << ", trace " << line.Trace.Method << " [";
  // The trace elements go between brackets, and an empty list prints as "[ ]".
  for (int element : line.Trace.Elements) *os << " " << element;
  *os << " ] size " << line.Trace.Size << " seed " << (line.Trace.Seed ? std::to_string(*line.Trace.Seed) : "none")
      << " form " << static_cast<int>(line.Trace.Form) << ", mistake \"" << line.Mistake << "\"}";
}

namespace {

// Each argument goes in brackets, so blanks and empty arguments show in a failure. For example,
// {"--size=", "a b"} gives " [--size=] [a b]".
std::string Joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& a : arguments) text += " [" + a + "]";
  return text;
}

// A default CommandLine with only the command set; every other field keeps its default.
CommandLine Only(Command what) {
  CommandLine line;
  line.What = what;
  return line;
}

CommandLine Table(std::vector<int> sizes, std::optional<TableFill> fill = {}, std::optional<uint32_t> seed = {},
                  bool csv = false, bool spreadsheet = false) {
  CommandLine line = Only(Command::Table);
  // The fields in order are sizes, fill, seed, csv, spreadsheet and chart. The chart is left empty
  // here and set only by Charted.
  line.Table = {sizes, fill, seed, csv, spreadsheet, {}};
  return line;
}

CommandLine Table(int size, std::optional<TableFill> fill = {}, std::optional<uint32_t> seed = {}, bool csv = false,
                  bool spreadsheet = false) {
  // A single size becomes a one-element list, as a plain --size parses to.
  return Table(std::vector<int>{size}, fill, seed, csv, spreadsheet);
}

CommandLine FullSheet(CommandLine line, bool full = true) {
  // The default is true. Passing false builds the case where a later plain --worksheet must clear
  // an earlier "full".
  line.Trace.FullWorksheet = full;
  return line;
}

CommandLine Trace(MethodId method, std::vector<int> elements, int size = 0, std::optional<uint32_t> seed = {},
                  TraceForm form = TraceForm::Text) {
  CommandLine line = Only(Command::Trace);
  // The size stays 0 in the cases that give --elements, as the parser leaves it. FullWorksheet is
  // set only through FullSheet.
  line.Trace = {method, std::move(elements), size, seed, form};
  return line;
}

CommandLine Charted(CommandLine line, std::string file) {
  // The file name the --svg option gives to a table.
  line.Table.Chart = std::move(file);
  return line;
}

CommandLine WorkbenchSeeded(uint32_t seed) {
  CommandLine line = Only(Command::Workbench);
  // A workbench seed sits in the line's own Seed, not in Table.Seed, since no --table was given.
  line.Seed = seed;
  return line;
}

CommandLine WorkbenchOn(std::vector<int> elements, std::optional<uint32_t> seed = {}) {
  CommandLine line = Only(Command::Workbench);
  // The workbench's elements, also kept in the line's own field rather than in Trace.
  line.Elements = std::move(elements);
  line.Seed = seed;
  return line;
}

// "1 1 ... 1": count elements.
std::string Ones(int count) {
  std::string text = "1";
  // For example, Ones(3) is "1 1 1". The cases use Ones(25) as the most elements allowed and
  // Ones(26) as one too many.
  for (int i = 1; i < count; ++i) text += " 1";
  return text;
}

struct GoodCase {
  std::vector<std::string> Arguments;
  // The whole parse result this argument list must give, compared field by field through
  // CommandLine's equality.
  CommandLine Expected;
};

// The good cases pin these rules. Long options may be shortened to any unique prefix ("--he",
// "--ta", "--sp", "--tr"). A value may follow after a blank or after "=". Help wins over version
// and over any command when the rest is valid. A repeated option keeps its last value, for sizes,
// elements and the worksheet alike.
TEST(CommandLine, ReadsEachGoodForm) {
  // Sizes take leading zeros, even forty of them, and no command at all means the workbench. A
  // lone "--" also means the workbench. The Hungarian method names are taken with or without
  // accents.
  const GoodCase cases[] = {
      {{}, Only(Command::Workbench)},
      {{"--"}, Only(Command::Workbench)},
      {{"--help"}, Only(Command::Help)},
      {{"-h"}, Only(Command::Help)},
      {{"--he"}, Only(Command::Help)},
      {{"--version"}, Only(Command::Version)},
      {{"-V"}, Only(Command::Version)},
      {{"--vers"}, Only(Command::Version)},
      {{"--version", "--help"}, Only(Command::Help)},
      {{"-Vh"}, Only(Command::Help)},
      {{"--table", "--size", "200", "--help"}, Only(Command::Help)},
      {{"--table", "--version"}, Only(Command::Version)},
      {{"--table"}, Table(1000)},
      {{"--ta"}, Table(1000)},
      {{"--table", "--size", "100"}, Table(100)},
      {{"--table", "--size=1000"}, Table(1000)},
      {{"--size", "0500", "--table"}, Table(500)},
      {{"--table", "--size", std::string(40, '0') + "500"}, Table(500)},
      {{"--table", "--size", "200", "--size", "300"}, Table(300)},
      {{"--table", "--fill", "ascending"}, Table(1000, TableFill::Ascending)},
      {{"--table", "--fill", "descending"}, Table(1000, TableFill::Descending)},
      {{"--table", "--fill", "equal"}, Table(1000, TableFill::Equal)},
      {{"--table", "--fill", "random"}, Table(1000, TableFill::Random)},
      {{"--table", "--fill=nearly-sorted"}, Table(1000, TableFill::NearlySorted)},
      {{"--table", "--seed", "0"}, Table(1000, {}, 0u)},
      {{"--table", "--seed", "4294967295"}, Table(1000, {}, 4294967295u)},
      {{"--table", "--csv"}, Table(1000, {}, {}, true)},
      {{"--table", "--sp"}, Table(1000, {}, {}, false, true)},
      {{"--table", "--svg", "growth.svg", "--size", "100,200"}, Charted(Table(std::vector<int>{100, 200}), "growth.svg")},
      {{"--csv", "--seed=7", "--fill", "random", "--size", "250", "--table"}, Table(250, TableFill::Random, 7u, true)},
      {{"--table", "--size", "100,200,400,800"}, Table(std::vector<int>{100, 200, 400, 800})},
      {{"--table", "--size=1000,100,1000"}, Table(std::vector<int>{1000, 100, 1000})},
      {{"--table", "--size", "100,200", "--size", "300"}, Table(300)},
      // the workbench under a seed: every fill starts from it
      {{"--seed", "7"}, WorkbenchSeeded(7)},
      {{"--seed=0"}, WorkbenchSeeded(0)},
      {{"--seed", "4294967295"}, WorkbenchSeeded(4294967295u)},
      {{"--seed", "7", "--help"}, Only(Command::Help)},
      // the workbench on the lesson's elements, with or without a seed
      {{"--elements", "5 3 8 1 9 2"}, WorkbenchOn({5, 3, 8, 1, 9, 2})},
      {{"--elements=-999 999", "--seed", "7"}, WorkbenchOn({-999, 999}, 7u)},
      {{"--elements", "1 2", "--elements", Ones(25)}, WorkbenchOn(std::vector<int>(25, 1))},
      // a trace: one method on a few elements
      {{"--trace", "bubble", "--elements", "5 3 8 1 9 2"}, Trace(MethodId::Bubble, {5, 3, 8, 1, 9, 2})},
      {{"--trace=simple-exchange", "--elements=  -999 999 "}, Trace(MethodId::SimpleExchange, {-999, 999})},
      {{"--tr", "insertion", "--elements", "1 2", "--csv"}, Trace(MethodId::Insertion, {1, 2}, 0, {}, TraceForm::Csv)},
      {{"--trace", "insertion", "--elements", "1 2", "--spreadsheet", "--spreadsheet"},
       Trace(MethodId::Insertion, {1, 2}, 0, {}, TraceForm::Spreadsheet)},
      {{"--trace", "minimum-selection", "--seed", "7", "--size", "2"}, Trace(MethodId::MinimumSelection, {}, 2, 7u)},
      {{"--size", "25", "--worksheet", "--trace", "improved-bubble"},
       Trace(MethodId::ImprovedBubble, {}, 25, {}, TraceForm::Worksheet)},
      {{"--trace", "bubble", "--help"}, Only(Command::Help)},
      // the Hungarian names, with and without accents
      {{"--trace", "buborek", "--elements", "1 2"}, Trace(MethodId::Bubble, {1, 2})},
      {{"--trace", "buborék", "--elements", "1 2"}, Trace(MethodId::Bubble, {1, 2})},
      {{"--trace", "javitott-buborek", "--elements", "1 2"}, Trace(MethodId::ImprovedBubble, {1, 2})},
      {{"--trace=javított-buborék", "--elements", "1 2"}, Trace(MethodId::ImprovedBubble, {1, 2})},
      {{"--trace", "beillesztéses", "--elements", "1 2"}, Trace(MethodId::Insertion, {1, 2})},
      {{"--trace", "beilleszteses", "--elements", "1 2"}, Trace(MethodId::Insertion, {1, 2})},
      {{"--trace", "minimumkivalasztasos", "--elements", "1 2"}, Trace(MethodId::MinimumSelection, {1, 2})},
      {{"--trace", "minimumkiválasztásos", "--elements", "1 2"}, Trace(MethodId::MinimumSelection, {1, 2})},
      {{"--trace", "egyszeru-cseres", "--elements", "1 2"}, Trace(MethodId::SimpleExchange, {1, 2})},
      {{"--trace", "egyszerű-cserés", "--elements", "1 2"}, Trace(MethodId::SimpleExchange, {1, 2})},
      // the full worksheet, its value after a blank or after "="
      {{"--trace", "bubble", "--size", "5", "--worksheet", "full"}, FullSheet(Trace(MethodId::Bubble, {}, 5, {}, TraceForm::Worksheet))},
      {{"--worksheet=full", "--trace", "bubble", "--size", "5"}, FullSheet(Trace(MethodId::Bubble, {}, 5, {}, TraceForm::Worksheet))},
      {{"--trace", "bubble", "--worksheet", "full", "--worksheet", "--size", "5"},
       FullSheet(Trace(MethodId::Bubble, {}, 5, {}, TraceForm::Worksheet), false)},
      {{"--trace", "bubble", "--elements", Ones(25)}, Trace(MethodId::Bubble, std::vector<int>(25, 1))},
  };
  // Joined adds the arguments to each failure, so the failing case can be found among the many in
  // the loop.
  for (const GoodCase& c : cases) EXPECT_EQ(ParseArguments(c.Arguments), c.Expected) << Joined(c.Arguments);
}

struct BadCase {
  std::vector<std::string> Arguments;
  // The exact text the parser must give, without the "sortbench: " prefix that the run adds.
  std::string Problem;
};

// Each message ends in "not ", and a case appends the refused value in single quotes, even when
// that value is empty.
const std::string SizeRange = "--size takes a whole number from 100 to 1000, not ";
const std::string SeedRange = "--seed takes a whole number from 0 to 4294967295, not ";
// This message is used for a --table size list with a comma in it. A single out-of-range number
// gets SizeRange instead.
const std::string SizeList = "--size takes whole numbers from 100 to 1000 separated by commas, not ";
const std::string FillNames = "--fill takes ascending, descending, equal, random or nearly-sorted, not ";
// The complete list of names that --trace takes, English then Hungarian, named in full in the
// problem.
const std::string TraceNames =
    "--trace takes simple-exchange, minimum-selection, bubble, improved-bubble, insertion, improved-insertion, quick "
    "or merge, or the Hungarian name egyszeru-cseres, minimumkivalasztasos, buborek, javitott-buborek, "
    "beilleszteses, javitott-beilleszteses, gyorsrendezes or osszefesuleses (also with accents), not ";
// With --trace the size runs from 2 to 25, and a comma list such as "6,7" is refused with this
// message too.
const std::string TraceSize = "--size takes a whole number from 2 to 25, not ";
// This refusal covers a count outside 2..25, a value outside -999..999, a word that is no integer,
// a comma separator and an empty string alike.
const std::string Elements = "--elements takes 2 to 25 whole numbers from -999 to 999 separated by blanks, not ";

TEST(CommandLine, RefusesEachBadFormWithOneLineNamingItAndStatus2) {
  // The bad cases pin these rules. A sign, a blank, an exponent or a trailing character makes a
  // number invalid, as does "-0". Numbers too large for any integer type are refused with the
  // range message. Options that belong to another command are refused, as are clashing pairs. An
  // ambiguous prefix lists every option it could mean. Help does not hide a mistake elsewhere on
  // the line.
  const BadCase cases[] = {
      {{"--trace", "bubble", "--size", "5", "--worksheet=x"}, "--worksheet takes only 'full', not 'x'"},
      {{"--trace", "bubble", "--size", "5", "--worksheet="}, "--worksheet takes only 'full', not ''"},
      {{"--trace", "bubble", "--size", "5", "--worksheet", "fully"}, "unexpected argument 'fully'"},
      {{"--trace", "Buborék", "--size", "6"}, TraceNames + "'Buborék'"},
      {{"--trace", "javított buborék", "--size", "6"}, TraceNames + "'javított buborék'"},
      {{"--table", "--worksheet", "full"}, "--worksheet is only valid with --trace"},
      {{"--bogus"}, "unrecognized option '--bogus'"},
      {{"--table", "--bogus=1"}, "unrecognized option '--bogus'"},
      {{"-x"}, "unrecognized option '-x'"},
      {{"-hx"}, "unrecognized option '-x'"},
      {{"-t"}, "unrecognized option '-t'"},
      {{"--s", "500"}, "option '--s' is ambiguous: --size, --seed, --spreadsheet, --svg"},
      {{"--help=yes"}, "option '--help' does not take a value"},
      {{"--table", "--csv=1"}, "option '--csv' does not take a value"},
      {{"--table", "--size"}, "option '--size' needs a value"},
      {{"--table", "--fill"}, "option '--fill' needs a value"},
      {{"--table", "--seed"}, "option '--seed' needs a value"},
      {{"--table", "--size", "99"}, SizeRange + "'99'"},
      {{"--table", "--size", "1001"}, SizeRange + "'1001'"},
      {{"--table", "--size", "abc"}, SizeRange + "'abc'"},
      {{"--table", "--size="}, SizeRange + "''"},
      {{"--table", "--size", "500x"}, SizeRange + "'500x'"},
      {{"--table", "--size", " 500"}, SizeRange + "' 500'"},
      {{"--table", "--size", "+500"}, SizeRange + "'+500'"},
      {{"--table", "--size", "-500"}, SizeRange + "'-500'"},
      {{"--table", "--size", "5e2"}, SizeRange + "'5e2'"},
      {{"--table", "--size", "18446744073709551616"}, SizeRange + "'18446744073709551616'"},
      {{"--table", "--size", "100,1001"}, SizeList + "'100,1001'"},
      {{"--table", "--size", "99,100"}, SizeList + "'99,100'"},
      {{"--table", "--size", "100,,200"}, SizeList + "'100,,200'"},
      {{"--table", "--size", "100,200,"}, SizeList + "'100,200,'"},
      {{"--table", "--size", ",100"}, SizeList + "',100'"},
      {{"--table", "--size", ","}, SizeList + "','"},
      {{"--table", "--size", "100, 200"}, SizeList + "'100, 200'"},
      {{"--table", "--size", "-18446744073709551416"}, SizeRange + "'-18446744073709551416'"},
      {{"--table", "--size", "99999999999999999999"}, SizeRange + "'99999999999999999999'"},
      {{"--table", "--size", "-9223372036854775808"}, SizeRange + "'-9223372036854775808'"},
      {{"--table", "--size", "-0"}, SizeRange + "'-0'"},
      {{"--table", "--seed", "4294967296"}, SeedRange + "'4294967296'"},
      {{"--table", "--seed", "18446744073709551616"}, SeedRange + "'18446744073709551616'"},
      {{"--table", "--seed", "+7"}, SeedRange + "'+7'"},
      {{"--table", "--seed", "-0"}, SeedRange + "'-0'"},
      {{"--table", "--seed", "-1"}, SeedRange + "'-1'"},
      {{"--table", "--seed", "seven"}, SeedRange + "'seven'"},
      {{"--table", "--fill", "Random"}, FillNames + "'Random'"},
      {{"--table", "--fill", "rand"}, FillNames + "'rand'"},
      {{"--table", "--fill", "nearly_sorted"}, FillNames + "'nearly_sorted'"},
      {{"--table", "--fill", ""}, FillNames + "''"},
      {{"--size", "500"}, "--size is only valid with --table or --trace"},
      {{"--fill", "equal"}, "--fill is only valid with --table"},
      {{"--seed", "seven"}, SeedRange + "'seven'"},
      {{"--seed", "4294967296"}, SeedRange + "'4294967296'"},
      {{"--seed"}, "option '--seed' needs a value"},
      {{"--seed", "7", "--size", "100"}, "--size is only valid with --table or --trace"},
      {{"--seed", "7", "--csv"}, "--csv is only valid with --table or --trace"},
      {{"--seed", "7", "extra"}, "unexpected argument 'extra'"},
      {{"--csv", "--fill", "equal"}, "--csv is only valid with --table or --trace"},
      {{"--help", "--csv"}, "--csv is only valid with --table or --trace"},
      {{"--t"}, "option '--t' is ambiguous: --table, --trace"},
      {{"--trace"}, "option '--trace' needs a value"},
      {{"--trace", "Bubble", "--size", "6"}, TraceNames + "'Bubble'"},
      {{"--trace", "", "--size", "6"}, TraceNames + "''"},
      {{"--trace", "bubble", "--size", "1"}, TraceSize + "'1'"},
      {{"--trace", "bubble", "--size", "26"}, TraceSize + "'26'"},
      {{"--trace", "bubble", "--size", "6,7"}, TraceSize + "'6,7'"},
      {{"--trace", "bubble", "--elements", "5"}, Elements + "'5'"},
      {{"--trace", "bubble", "--elements", Ones(26)}, Elements + "'" + Ones(26) + "'"},
      {{"--trace", "bubble", "--elements", "5 1000"}, Elements + "'5 1000'"},
      {{"--trace", "bubble", "--elements", "-1000 5"}, Elements + "'-1000 5'"},
      {{"--trace", "bubble", "--elements", "5 x"}, Elements + "'5 x'"},
      {{"--trace", "bubble", "--elements", "5,3"}, Elements + "'5,3'"},
      {{"--trace", "bubble", "--elements", ""}, Elements + "''"},
      {{"--trace", "bubble"}, "--trace needs --elements or --size"},
      {{"--trace", "bubble", "--seed", "7"}, "--trace needs --elements or --size"},
      {{"--trace", "bubble", "--elements", "1 2", "--size", "5"}, "--elements and --size cannot be given together"},
      {{"--trace", "bubble", "--elements", "1 2", "--seed", "5"}, "--elements and --seed cannot be given together"},
      {{"--trace", "bubble", "--size", "5", "--csv", "--worksheet"}, "--csv and --worksheet cannot be given together"},
      {{"--trace", "bubble", "--size", "5", "--worksheet", "--spreadsheet"},
       "--worksheet and --spreadsheet cannot be given together"},
      {{"--table", "--spreadsheet", "--csv"}, "--spreadsheet and --csv cannot be given together"},
      {{"--spreadsheet"}, "--spreadsheet is only valid with --table or --trace"},
      {{"--svg", "growth.svg"}, "--svg is only valid with --table"},
      {{"--trace", "bubble", "--size", "6", "--svg", "growth.svg"}, "--svg is only valid with --table"},
      {{"--table", "--svg="}, "--svg needs a file name"},
      {{"--table", "--svg"}, "option '--svg' needs a value"},
      {{"--trace", "bubble", "--size", "5", "--fill", "equal"}, "--fill is only valid with --table"},
      {{"--table", "--worksheet"}, "--worksheet is only valid with --trace"},
      {{"--table", "--elements", "1 2"}, "--elements is only valid with --trace or the workbench"},
      {{"--elements", "1"}, Elements + "'1'"},
      {{"--elements", Ones(26)}, Elements + "'" + Ones(26) + "'"},
      {{"--elements", "1 2", "--csv"}, "--csv is only valid with --table or --trace"},
      {{"--table", "--trace", "bubble"}, "--table and --trace cannot be given together"},
      {{"--help", "--size", "50"}, SizeRange + "'50'"},
      {{"extra"}, "unexpected argument 'extra'"},
      {{"--table", "-"}, "unexpected argument '-'"},
      {{"--table", "extra", "--csv=1"}, "unexpected argument 'extra'"},
      {{"--", "--table"}, "unexpected argument '--table'"},
  };
  for (const BadCase& c : cases) {
    const CommandLine line = ParseArguments(c.Arguments);
    // Every bad case must parse to Command::Mistake with exactly the listed text.
    EXPECT_EQ(line.What, Command::Mistake) << Joined(c.Arguments);
    EXPECT_EQ(line.Mistake, c.Problem) << Joined(c.Arguments);

    // The whole run must print nothing on standard output, print the problem and a hint to try
    // --help on standard error, and end with status 2.
    const Outcome run = RunSortbench(c.Arguments);
    EXPECT_EQ(run.Status, 2) << Joined(c.Arguments);
    EXPECT_EQ(run.Out, "") << Joined(c.Arguments);
    EXPECT_EQ(run.Err, "sortbench: " + c.Problem + "\nTry 'sortbench --help'.\n") << Joined(c.Arguments);
  }
}

TEST(CommandLine, StartsAfreshAfterAParseThatStoppedInsideAGroupOfShortOptions) {
  // This parse stops at '-x' and leaves 'h' of its group unread. The next parses must still read
  // from their own first argument.
  ASSERT_EQ(ParseArguments({"-xh"}).Mistake, "unrecognized option '-x'");
  EXPECT_EQ(ParseArguments({"--table"}), Table(1000));
  EXPECT_EQ(ParseArguments({"-V"}), Only(Command::Version));
}

TEST(CommandLine, HelpAndVersionGoToStandardOutputWithStatus0) {
  const Outcome help = RunSortbench({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_TRUE(help.Out.starts_with("Usage: sortbench [--seed S] [--elements \"E...\"]\n")) << help.Out;
  EXPECT_EQ(help.Err, "");
  // Each listed option must be explained somewhere in the help text.
  for (const char* option : {"--table", "--size", "--fill", "--seed", "--csv", "--help", "--version"})
    EXPECT_NE(help.Out.find(option), std::string::npos) << option << " is not explained";
  for (MethodId method : AllMethods) {
    const MethodNames names = NamesOf(method);
    // Each method's token must appear with two blanks on each side in the help text.
    EXPECT_NE(help.Out.find("  " + names.Token + "  "), std::string::npos) << names.Token;
    // The Hungarian name as the locale shows it: accented where it speaks UTF-8.
    EXPECT_TRUE(help.Out.find("  " + names.Hungarian) != std::string::npos ||
                help.Out.find("  " + names.HungarianAscii) != std::string::npos)
        << names.HungarianAscii;
  }
  for (const std::string& line : Split(help.Out, '\n')) {
    size_t characters = 0;
    // Counts characters rather than bytes. A UTF-8 continuation byte has its top two bits set to
    // 10, so only lead bytes count, and "é", which is two bytes, counts as one.
    for (char byte : line) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    EXPECT_LE(characters, 80u) << line;
  }
  EXPECT_NE(help.Out.find("at least 80x24"), std::string::npos) << "the terminal size the workbench needs";

  const Outcome version = RunSortbench({"-V"});
  EXPECT_EQ(version.Status, 0);
  // The version must be a single line: the program name and three dot-separated numbers.
  EXPECT_TRUE(MatchWhole(version.Out, "sortbench [0-9]+\\.[0-9]+\\.[0-9]+\n").has_value()) << version.Out;
  EXPECT_EQ(version.Err, "");
}

}  // namespace
