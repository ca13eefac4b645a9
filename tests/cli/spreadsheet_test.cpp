#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>
#include <sstream>
#include <string>
#include <vector>

#include "cli/csv_form.h"
#include "cli/run_sortbench.h"
#include "cli/table_output.h"

namespace {

// A field as a spreadsheet reads it: a number where the whole field is one
// in the locale's decimal mark, text otherwise.
struct Cell {
  bool IsNumber = false;
  double Number = 0;
  std::string Text;
};

bool Digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// -?[0-9]+(mark[0-9]+)?
bool IsNumber(std::string_view field, char mark) {
  if (field.starts_with('-')) field.remove_prefix(1);
  const size_t at = field.find(mark);
  return Digits(field.substr(0, at)) && (at == std::string_view::npos || Digits(field.substr(at + 1)));
}

// 1-3, 1.3, 1/3 and 1.3. a spreadsheet may take for a date.
bool LooksLikeADate(std::string_view field) {
  const size_t at = field.find_first_of("-./");
  if (at == std::string_view::npos || at == 0) return false;
  if (field.ends_with('.')) field.remove_suffix(1);
  return Digits(field.substr(0, at)) && Digits(field.substr(at + 1));
}

// A list with blanks between groups of three digits, "12 345 678", is one
// number where a blank is the thousands separator, as in Hungarian; a
// formula ="..." gives its text.
Cell ReadCell(const std::string& field, char decimalMark) {
  if (field.starts_with("=\"") && field.ends_with('"') && field.size() >= 3)
    return {false, 0, field.substr(2, field.size() - 3)};
  if (decimalMark == ',' && ReadsAsOneHungarianNumber(field)) {
    std::string digits;
    for (char c : field)
      if (c != ' ') digits += c;
    return {true, std::strtod(digits.c_str(), nullptr), field};
  }
  if (!IsNumber(field, decimalMark)) return {false, 0, field};
  std::string point = field;
  for (char& c : point)
    if (c == decimalMark) c = '.';
  return {true, std::strtod(point.c_str(), nullptr), field};
}

// The rows of a file by the separator, quotes and decimal mark given, as a
// spreadsheet opens it; a byte-order mark before the first field is taken
// off and reported.
struct Sheet {
  bool ByteOrderMark = false;
  std::vector<std::vector<Cell>> Rows;
};

Sheet ReadSheet(std::string text, char separator, char decimalMark) {
  Sheet sheet;
  if (text.starts_with("\xEF\xBB\xBF")) {
    sheet.ByteOrderMark = true;
    text.erase(0, 3);
  }
  std::vector<Cell> row;
  std::string field;
  bool quoted = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
        field += '"';
        ++at;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator || c == '\n') {
      row.push_back(ReadCell(field, decimalMark));
      field.clear();
      if (c == '\n') sheet.Rows.push_back(std::move(row)), row.clear();
    } else {
      field += c;
    }
  }
  return sheet;
}

// Every number of the plain CSV is the same number in the spreadsheet's
// form, in the same row and column; every text is text there too, and no
// text is one a spreadsheet would take for a date.
void ExpectSameNumbers(const std::string& csv, const std::string& spreadsheet) {
  const Sheet plain = ReadSheet(csv, ',', '.');
  const Sheet hungarian = ReadSheet(spreadsheet, ';', ',');
  EXPECT_FALSE(plain.ByteOrderMark);
  EXPECT_TRUE(hungarian.ByteOrderMark);
  ASSERT_EQ(hungarian.Rows.size(), plain.Rows.size()) << spreadsheet;
  ASSERT_GT(plain.Rows.size(), 1u);
  for (size_t r = 0; r < plain.Rows.size(); ++r) {
    ASSERT_EQ(hungarian.Rows[r].size(), plain.Rows[r].size()) << "row " << r;
    for (size_t c = 0; c < plain.Rows[r].size(); ++c) {
      const Cell& want = plain.Rows[r][c];
      const Cell& got = hungarian.Rows[r][c];
      SCOPED_TRACE(::testing::Message() << "row " << r << ", column " << c << ": " << want.Text << " / " << got.Text);
      EXPECT_EQ(got.IsNumber, want.IsNumber);
      if (want.IsNumber) {
        EXPECT_EQ(got.Number, want.Number);
      }
      if (want.Text.empty()) {
        EXPECT_EQ(got.Text, "");
      }
      EXPECT_FALSE(LooksLikeADate(got.Text));
      // A list of elements keeps its text.
      if (!want.IsNumber && want.Text.find(' ') != std::string::npos &&
          want.Text.find_first_not_of("0123456789 -") == std::string::npos) {
        EXPECT_EQ(got.Text, want.Text);
      }
    }
  }
}

std::string Output(const std::vector<std::string>& arguments) {
  const Outcome run = RunSortbench(arguments);
  EXPECT_EQ(run.Status, 0) << run.Err;
  return run.Out;
}

TableRow Row(TableFill fill, MethodId method, long comparisons, long exchanges, double microseconds, double spread) {
  TableRow row{fill, method, {}, 1000};
  row.Measure.Counts = {comparisons, exchanges, MovesPerExchange * exchanges};
  row.Measure.Microseconds = microseconds;
  row.Measure.SpreadPercent = spread;
  return row;
}

TEST(Spreadsheet, TheTableReadsBackWithEveryNumberOfTheCsvAndHungarianNames) {
  const std::vector<TableRow> rows = {Row(TableFill::Random, MethodId::SimpleExchange, 499500, 182276, 2134.8124, 4.71),
                                      Row(TableFill::NearlySorted, MethodId::Insertion, 56240, 55241, 0.052, 0.25)};
  std::ostringstream csv, sheet;
  WriteTableCsv(rows, 7, PlainCsv, csv);
  WriteTableCsv(rows, 7, SpreadsheetCsv, sheet);
  ASSERT_NO_FATAL_FAILURE(ExpectSameNumbers(csv.str(), sheet.str()));
  const Sheet hungarian = ReadSheet(sheet.str(), ';', ',');
  EXPECT_EQ(hungarian.Rows[0][0].Text, "Föltöltés");
  EXPECT_EQ(hungarian.Rows[1][0].Text, "Véletlennel");
  EXPECT_EQ(hungarian.Rows[1][1].Text, "Egyszerű cserés");
  EXPECT_EQ(hungarian.Rows[1][5].Text, "546828");
  EXPECT_EQ(hungarian.Rows[1][6].Text, "2134,812");
  EXPECT_EQ(hungarian.Rows[2][0].Text, "Majdnem rendezve");
  EXPECT_EQ(hungarian.Rows[2][7].Text, "0,3");
}

TEST(Spreadsheet, TheOptionGivesTheFormForTheTableAndForEveryMethodsTrace) {
  const std::vector<std::string> table = {"--table", "--size", "100,200", "--fill", "equal", "--seed", "7"};
  std::vector<std::string> csv = table, sheet = table;
  csv.push_back("--csv");
  sheet.push_back("--spreadsheet");
  ExpectSameNumbers(Output(csv), Output(sheet));
  for (const char* method : {"simple-exchange", "minimum-selection", "bubble", "improved-bubble", "insertion"})
    for (const char* elements : {"5 3 8 1 9 2", "12 345 678", "-5 123 4 -999 999"}) {
      SCOPED_TRACE(std::string(method) + " on " + elements);
      ExpectSameNumbers(Output({"--trace", method, "--elements", elements, "--csv"}),
                        Output({"--trace", method, "--elements", elements, "--spreadsheet"}));
    }
}

TEST(Spreadsheet, AListReadsAsOneNumberWhereABlankSeparatesThousands) {
  for (const char* list : {"12 345 678", "1 000", "-5 123", "999 999", "100 100 100", "-999 999"})
    EXPECT_TRUE(ReadsAsOneHungarianNumber(list)) << list;
  for (const char* list : {"5 3 8", "12 3", "1 2345", "5 123 4", "5 -123", "-1 -2", "123", "", " 123", "1 ", "1  234",
                           "1234 567", "a 123"})
    EXPECT_FALSE(ReadsAsOneHungarianNumber(list)) << list;
}

// Gnumeric guesses the separator from the character before the first quote
// it finds (a line that starts with one first), and takes a comma where
// there is none; Calc's import dialog splits at commas too unless told not
// to. So every line but the first keeps its first field bare, the header
// quotes a name after a semicolon, and no comma stands outside quotes.
TEST(Spreadsheet, EveryFileShowsGnumericItsSeparatorAndKeepsCommasInsideQuotes) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--table", "--size", "100", "--fill", "random", "--seed", "7", "--spreadsheet"},
        std::vector<std::string>{"--trace", "bubble", "--elements", "5 3 8", "--spreadsheet"},
        std::vector<std::string>{"--trace", "insertion", "--elements", "1 2", "--spreadsheet"}}) {
    const std::string text = Output(arguments).substr(3);
    SCOPED_TRACE(text);
    size_t lineStart = 0;
    for (size_t line = 0; lineStart < text.size(); ++line) {
      const size_t end = text.find('\n', lineStart);
      const std::string_view row = std::string_view(text).substr(lineStart, end - lineStart);
      EXPECT_FALSE(row.starts_with('"')) << row;
      if (line == 0) {
        EXPECT_NE(row.find(";\""), std::string_view::npos) << row;
      }
      bool quoted = false;
      for (char c : row) {
        if (c == '"') quoted = !quoted;
        EXPECT_TRUE(c != ',' || quoted) << row;
      }
      lineStart = end + 1;
    }
  }
}

}  // namespace
