#include "cli/option_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "cli/manual_page.h"
#include "cli/name_lists.h"
#include "cli/parse_arguments.h"
#include "cli/usage_text.h"
#include "support/split_text.h"
#include "support/text_match.h"

namespace {

// The completion and the manual page as the build wrote them, to be installed.
std::string InstalledFile(const std::string& path) {
  std::ifstream in(std::string(INSTALLED_FILES_DIR) + "/" + path, std::ios::binary);
  EXPECT_TRUE(in) << path << " was not made";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A pattern for a word as the manual page writes it, its hyphens as
// roff's minus signs.
std::string RoffPattern(const std::string& word) {
  std::string pattern;
  for (char c : word) pattern += c == '-' ? std::string("\\\\-") : std::string(1, c);
  return pattern;
}

// The lines of text from the one starting with first up to, not with, the
// next one starting with next.
std::vector<std::string> Section(const std::string& text, const std::string& first, const std::string& next) {
  std::vector<std::string> lines;
  bool inside = false;
  for (const std::string& line : Split(text, '\n')) {
    if (inside && line.starts_with(next)) break;
    inside = inside || line.starts_with(first);
    if (inside) lines.push_back(line);
  }
  return lines;
}

// A good command line with each option: an option the parser does not
// know, or takes only with others, shows here. A new option needs one.
const std::map<std::string_view, std::vector<std::string>> UseOfOption = {
    {"table", {"--table"}},
    {"size", {"--table", "--size", "100"}},
    {"fill", {"--table", "--fill", "random"}},
    {"seed", {"--seed", "7"}},
    {"csv", {"--table", "--csv"}},
    {"spreadsheet", {"--table", "--spreadsheet"}},
    {"svg", {"--table", "--svg", "growth.svg"}},
    {"trace", {"--trace", "bubble", "--size", "5"}},
    {"elements", {"--elements", "1 2"}},
    {"worksheet", {"--trace", "bubble", "--size", "5", "--worksheet"}},
    {"help", {"--help"}},
    {"version", {"--version"}},
};

TEST(OptionTable, EveryOptionIsTakenByTheParserAndNamedByHelpCompletionAndManualPage) {
  const std::string help = UsageText(true);
  const std::string completion = InstalledFile("completion/sortbench.bash");
  const auto offered = MatchWithin(completion, "\n  local options=\"([^\"]*)\"\n");
  ASSERT_TRUE(offered.has_value()) << completion;
  // The headings of the manual's option entries: the lines after .TP.
  std::vector<std::string> headings;
  const std::vector<std::string> options = Section(InstalledFile("man/sortbench.1"), ".SH OPTIONS", ".SH ");
  for (size_t i = 1; i < options.size(); ++i)
    if (options[i - 1] == ".TP") headings.push_back(options[i]);

  for (const OptionEntry& option : Options) {
    const std::string name = Dashed(option);
    SCOPED_TRACE(name);
    const auto use = UseOfOption.find(option.Name);
    ASSERT_NE(use, UseOfOption.end()) << "no command line with it";
    const CommandLine line = ParseArguments(use->second);
    EXPECT_NE(line.What, Command::Mistake) << line.Mistake;

    EXPECT_TRUE(MatchWithin(help, "\n  (-[a-zA-Z], )?" + name + "( [A-Z]+)? +[a-z]").has_value());
    EXPECT_TRUE(MatchWithin(" " + (*offered)[1] + " ", " " + name + " ").has_value()) << (*offered)[1];
    int entries = 0;
    for (const std::string& heading : headings)
      entries += MatchWithin(heading, "^[.]B[IR]? .*" + RoffPattern(name) + "( |$)").has_value();
    EXPECT_EQ(entries, 1) << "entries in the manual page's options";
  }
}

// Every name the parser takes for a fill or a method is offered after its
// option and named in the manual page, whatever the tables hold.
TEST(OptionTable, CompletionAndManualPageNameEveryFillAndMethod) {
  const std::string completion = InstalledFile("completion/sortbench.bash");
  const std::string manual = InstalledFile("man/sortbench.1");
  std::vector<std::string> completed, bold;
  for (const std::string& fill : TokensOfFills()) {
    completed.push_back(fill);
    bold.push_back(fill);
  }
  for (const MethodNames& names : NamesOfMethods()) {
    completed.insert(completed.end(), {names.Token, names.HungarianAscii, names.Hungarian});
    bold.insert(bold.end(), {names.Token, names.HungarianAscii});
  }
  for (const std::string& word : completed)
    EXPECT_TRUE(MatchWithin(completion, "[\" ]" + word + "[\" \n]").has_value()) << word << " is not offered";
  for (const std::string& word : bold)
    EXPECT_TRUE(MatchWithin(manual, "\n[.]BR? " + RoffPattern(word) + "( |\n)").has_value()) << word << " is not named";
}

// The manual page's source must have an entry for every option, in the
// table's order, and call on nothing the tables do not give.
TEST(OptionTable, ManualPageSourceThatDisagreesWithTheTablesIsRefused) {
  std::vector<std::string> entries;
  for (const OptionEntry& option : Options) entries.push_back("@option " + std::string(option.Name) + "@\nText.\n");
  const auto joined = [](const std::vector<std::string>& parts) {
    std::string text = ".TH SORTBENCH 1 x \"sortbench @version@\"\n";
    for (const std::string& part : parts) text += part;
    return text;
  };
  std::vector<std::string> swapped = entries, missing = entries, extra = entries, unknown = entries;
  std::swap(swapped[0], swapped[1]);
  missing.pop_back();
  extra.push_back("@option table@\n");
  unknown.push_back("@colours or@.\n");
  const struct {
    std::string Source;
    std::string Problem;
  } cases[] = {
      {joined(entries), ""},
      {joined(swapped), "the entry of --size stands where the option table has --table"},
      {joined(missing), "the manual page has no entry for --version"},
      {joined(extra), "the entry of --table stands where the option table has no more options"},
      {joined(unknown), "no table gives @colours or@"},
  };
  for (const auto& c : cases) {
    const ManualPage page = MakeManualPage(c.Source, "9.8.7");
    EXPECT_EQ(page.Problem, c.Problem) << c.Source;
    if (c.Problem.empty()) {
      EXPECT_TRUE(page.Text.starts_with(".TH SORTBENCH 1 x \"sortbench 9.8.7\"\n.TP\n.B \\-\\-table\nText.\n"))
          << page.Text;
    }
  }
}

}  // namespace
