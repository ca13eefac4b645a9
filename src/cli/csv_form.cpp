/*
 * Writes rows of fields either as plain CSV or in the Hungarian spreadsheet form, as a CsvForm
 * chooses. WriteCsvStart goes before any line, so that the byte-order mark comes first in the
 * file. Each WriteCsvLine then writes one line. The plain form quotes a field only when it holds
 * the separator, a quote or a line break. The Hungarian form sorts each field into whole number,
 * decimal, grouped number or text, using FigureIn and ReadsAsOneHungarianNumber. CsvDecimal and
 * CsvName give figures and names in the form's decimal mark and language.
 */
#include "cli/csv_form.h"

#include <algorithm>

#include "runtime/output_text.h"

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

bool Digits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), Digit); }

// -?[0-9]+ or -?[0-9]+<mark>[0-9]+, and which of the two.
enum class Figure { None, Whole, Decimal };

// A leading minus is dropped before the test, so with mark ',' "-12" is Whole and "-3,5" is
// Decimal. "3," and ",5" are None because one side is empty, and so are "1,2,3" and "--1".
Figure FigureIn(std::string_view field, char mark) {
  if (field.starts_with('-')) field.remove_prefix(1);
  const size_t at = field.find(mark);
  if (at == std::string_view::npos) return Digits(field) ? Figure::Whole : Figure::None;
  return Digits(field.substr(0, at)) && Digits(field.substr(at + 1)) ? Figure::Decimal : Figure::None;
}

std::string Quoted(std::string_view field) {
  std::string quoted = "\"";
  // Each quote inside is doubled, so a"b becomes "a""b".
  for (char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + '"';
}

bool NeedsQuotes(std::string_view field, char separator) {
  return field.find_first_of(std::string{separator, '"', '\n', '\r'}) != std::string_view::npos;
}

// Figures are tested with the form's own decimal mark, so with ',' the field "1.5" is no figure
// and is written as text.
std::string HungarianField(const std::string& field, bool first, const CsvForm& form) {
  if (field.empty()) return field;
  switch (FigureIn(field, form.DecimalMark)) {
    case Figure::Whole: return field;
    case Figure::Decimal: return Quoted(field);
    case Figure::None: break;
  }
  // This comes before the first-field rule, so it applies to a line's first field too: 12 345
  // becomes "=""12 345""".
  if (ReadsAsOneHungarianNumber(field)) return Quoted("=\"" + field + "\"");
  return first && !NeedsQuotes(field, form.Separator) ? field : Quoted(field);
}

}  // namespace

void WriteCsvStart(const CsvForm& form, std::ostream& out) {
  // These three bytes are the UTF-8 byte-order mark.
  if (form.Hungarian) out << "\xEF\xBB\xBF";
}

void WriteCsvLine(const std::vector<std::string>& fields, const CsvForm& form, std::ostream& out) {
  for (size_t f = 0; f < fields.size(); ++f) {
    if (f > 0) out << form.Separator;
    const std::string& field = fields[f];
    if (form.Hungarian)
      out << HungarianField(field, f == 0, form);
    else
      out << (NeedsQuotes(field, form.Separator) ? Quoted(field) : field);
  }
  // An empty vector still gives a line, an empty one.
  out << '\n';
}

bool ReadsAsOneHungarianNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const size_t blank = text.find(' ');
  // For "12 345": blank is 2, "12" is digits, and " 345" then passes as one group. "1234 567"
  // fails because the blank is at 4, and a text with no blank fails, which leaves a plain whole
  // number to FigureIn.
  if (blank == std::string_view::npos || blank > 3 || !Digits(text.substr(0, blank))) return false;
  for (text.remove_prefix(blank); !text.empty(); text.remove_prefix(4))
    if (text.size() < 4 || text[0] != ' ' || !Digits(text.substr(1, 3))) return false;
  return true;
}

std::string CsvDecimal(std::string figure, const CsvForm& form) {
  // Every '.' is replaced: with ',' the figure "3.25" becomes "3,25", and the plain form leaves it
  // unchanged.
  std::replace(figure.begin(), figure.end(), '.', form.DecimalMark);
  return figure;
}

std::string CsvName(std::string_view token, std::string_view cp437Name, const CsvForm& form) {
  return form.Hungarian ? OutputText(cp437Name, true) : std::string(token);
}
