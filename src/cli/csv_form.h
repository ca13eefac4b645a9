#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// How rows of fields are written for other programs: plain CSV, with ASCII
// tokens and a decimal point, or the form a spreadsheet set to Hungarian
// opens by a double-click: semicolons, decimal commas, the program's
// Hungarian names in UTF-8 behind a byte-order mark, without which such a
// spreadsheet takes the file for its own code page.
struct CsvForm {
  char Separator;
  char DecimalMark;
  bool Hungarian;
};
constexpr CsvForm PlainCsv{',', '.', false};
constexpr CsvForm SpreadsheetCsv{';', ',', true};

// What comes before the first line: the byte-order mark, or nothing.
void WriteCsvStart(const CsvForm& form, std::ostream& out);

// One line of fields; a field holding the separator, a quote or a line
// break is quoted, its quotes doubled.
void WriteCsvLine(const std::vector<std::string>& fields, const CsvForm& form, std::ostream& out);

// A figure written with a decimal point, with the form's decimal mark.
std::string CsvDecimal(std::string figure, const CsvForm& form);

// The ASCII token or, in the Hungarian form, the code page 437 name in UTF-8.
std::string CsvName(std::string_view token, std::string_view cp437Name, const CsvForm& form);
