#include "cli/csv_form.h"

#include <algorithm>

#include "runtime/shown_text.h"

void WriteCsvStart(const CsvForm& form, std::ostream& out) {
  if (form.Hungarian) out << "\xEF\xBB\xBF";
}

void WriteCsvLine(const std::vector<std::string>& fields, const CsvForm& form, std::ostream& out) {
  for (size_t f = 0; f < fields.size(); ++f) {
    if (f > 0) out << form.Separator;
    const std::string& field = fields[f];
    if (field.find_first_of(std::string{form.Separator, '"', '\n', '\r'}) == std::string::npos) {
      out << field;
      continue;
    }
    out << '"';
    for (char c : field) out << (c == '"' ? "\"\"" : std::string(1, c));
    out << '"';
  }
  out << '\n';
}

std::string CsvDecimal(std::string figure, const CsvForm& form) {
  std::replace(figure.begin(), figure.end(), '.', form.DecimalMark);
  return figure;
}

std::string CsvName(std::string_view token, std::string_view cp437Name, const CsvForm& form) {
  return form.Hungarian ? ShownText(cp437Name, true) : std::string(token);
}
