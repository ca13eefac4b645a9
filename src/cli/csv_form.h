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

// One line of fields. In plain CSV a field holding the separator, a quote
// or a line break is quoted, its quotes doubled. The Hungarian form writes
// each field by what it holds, so that LibreOffice Calc, Gnumeric and Excel
// set to Hungarian read a number as that number and a text as that text:
//  - a whole number as it is;
//  - a number with a decimal comma quoted: Calc's import splits at commas
//    as well as at semicolons unless told otherwise, and reads a quoted
//    field as a number all the same;
//  - a text quoted, but for a line's first field: Gnumeric guesses the
//    separator from the character before the first quote, and finds none
//    before a quote that begins a line;
//  - a list of numbers that reads as one number there ("12 345 678", a
//    blank being the Hungarian thousands separator) as a formula giving
//    the text, ="12 345 678": Excel and Gnumeric show the text, Calc with
//    "Képletek kiértékelése" (Evaluate formulas) too, and without it the
//    formula itself, still as text, never as the number 12345678.
void WriteCsvLine(const std::vector<std::string>& fields, const CsvForm& form, std::ostream& out);

// Whether a text is a list of numbers a spreadsheet set to Hungarian reads
// as one number: an optional minus, one to three digits, then groups of
// three digits each after a blank.
bool ReadsAsOneHungarianNumber(std::string_view text);

// A figure written with a decimal point, with the form's decimal mark.
std::string CsvDecimal(std::string figure, const CsvForm& form);

// The ASCII token or, in the Hungarian form, the code page 437 name in UTF-8.
std::string CsvName(std::string_view token, std::string_view cp437Name, const CsvForm& form);
