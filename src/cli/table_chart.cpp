#include "cli/table_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "model/method_table.h"
#include "runtime/decimal_text.h"
#include "runtime/short_text.h"
#include "runtime/shown_text.h"

namespace {

constexpr ShortText Title = Cp437Text("A rendezések növekedése, a véletlen számok kezdőértéke (--seed): ");
constexpr ShortText TimeTitle = Cp437Text(": egy rendezés ideje");
constexpr ShortText ComparisonsTitle = Cp437Text(": összehasonlítások");
constexpr ShortText SizeAxis = Cp437Text("Méret (elem)");
constexpr ShortText TimeAxis = Cp437Text("Idő (µs)");
constexpr ShortText ComparisonsAxis = Cp437Text("Összehasonlítás (db)");

// One fill's row of two charts, each a plot with room for its ticks and titles.
constexpr int PageWidth = 820;
constexpr int HeaderHeight = 70;
constexpr int RowHeight = 300;
constexpr int ChartWidth = 410;
constexpr int PlotLeft = 80;
constexpr int PlotTop = 40;
constexpr int PlotWidth = 300;
constexpr int PlotHeight = 200;
constexpr int TickCount = 5;
constexpr int LetterWidth = 7;  // at most, on average, at font-size 12

// Colours a reader tells apart in print and on a projector.
constexpr std::array<std::string_view, MethodCount> Colours = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e",
                                                               "#9467bd"};

// Methods with the same counts draw the same line: each is narrower than
// the one before, so that all of them show as stripes of one line.
int LineWidth(int method) { return 2 + MethodCount - method; }

std::string Utf8(std::string_view cp437) {
  std::string text;
  for (char c : ShownText(cp437, true)) {
    switch (c) {
      case '&': text += "&amp;"; break;
      case '<': text += "&lt;"; break;
      case '>': text += "&gt;"; break;
      default: text += c;
    }
  }
  return text;
}

// A coordinate, one decimal after a point; upward is negative.
std::string Fixed(double value) {
  return value < 0 ? "-" + DecimalText(-value, 1, '.') : DecimalText(value, 1, '.');
}

// An axis from zero in TickCount or fewer round steps of 1, 2 or 5 times a
// power of ten that reach past the largest value.
struct Axis {
  double Step = 1;
  double Top = 1;
  int Decimals = 0;
};

Axis AxisTo(double largest) {
  if (largest <= 0) return {};
  const double rough = largest / TickCount;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  const double norm = rough / power;
  const double step = (norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 5 ? 5 : 10) * power;
  return {step, std::ceil(largest / step - 1e-9) * step, std::max(0, -static_cast<int>(std::floor(std::log10(step))))};
}

struct Point {
  int Size;
  double Value;
};

using Measure = std::function<double(const TableRow&)>;

// The points of one fill and method, by size.
std::vector<Point> PointsOf(const std::vector<TableRow>& rows, TableFill fill, int method, const Measure& measure) {
  std::vector<Point> points;
  for (const TableRow& row : rows)
    if (row.Fill == fill && row.Method == method) points.push_back({row.Size, measure(row)});
  std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.Size < b.Size; });
  return points;
}

void WriteText(std::ostream& out, double x, double y, std::string_view anchor, const std::string& text,
               std::string_view extra = "") {
  out << "<text x=\"" << Fixed(x) << "\" y=\"" << Fixed(y) << "\" text-anchor=\"" << anchor << '"' << extra << '>'
      << text << "</text>\n";
}

void WriteChart(const std::vector<TableRow>& rows, TableFill fill, std::string_view title, std::string_view yTitle,
                const Measure& measure, int left, int top, std::ostream& out) {
  double largestSize = 0, largestValue = 0;
  for (const TableRow& row : rows) {
    if (row.Fill != fill) continue;
    largestSize = std::max(largestSize, static_cast<double>(row.Size));
    largestValue = std::max(largestValue, measure(row));
  }
  const Axis x = AxisTo(largestSize), y = AxisTo(largestValue);
  out << "<g class=\"chart\" transform=\"translate(" << left << ',' << top << ")\">\n";
  WriteText(out, PlotLeft, 20, "start", Utf8(FillOf(fill).MenuText.View()) + Utf8(title), " font-weight=\"bold\"");
  out << "<g class=\"plot\" transform=\"translate(" << PlotLeft << ',' << PlotTop + PlotHeight << ")\">\n";
  const double across = PlotWidth / x.Top, up = PlotHeight / y.Top;
  for (int k = 0; k * x.Step <= x.Top + x.Step / 2; ++k) {
    const double tick = k * x.Step;
    out << "<line x1=\"" << Fixed(tick * across) << "\" y1=\"0\" x2=\"" << Fixed(tick * across)
        << "\" y2=\"5\" stroke=\"black\"/>\n";
    WriteText(out, tick * across, 18, "middle", DecimalText(tick, x.Decimals));
  }
  for (int k = 0; k * y.Step <= y.Top + y.Step / 2; ++k) {
    const double tick = k * y.Step;
    out << "<line x1=\"0\" y1=\"" << Fixed(-tick * up) << "\" x2=\"" << PlotWidth << "\" y2=\"" << Fixed(-tick * up)
        << "\" stroke=\"#dddddd\"/>\n";
    WriteText(out, -6, -tick * up + 4, "end", DecimalText(tick, y.Decimals));
  }
  out << "<path d=\"M0,-" << PlotHeight << " V0 H" << PlotWidth << "\" fill=\"none\" stroke=\"black\"/>\n";
  WriteText(out, PlotWidth / 2.0, 38, "middle", Utf8(SizeAxis.View()));
  WriteText(out, 0, 0, "middle", Utf8(yTitle),
            " transform=\"translate(-62," + Fixed(-PlotHeight / 2.0) + ") rotate(-90)\"");
  for (int method = 1; method <= MethodCount; ++method) {
    std::string points;
    for (const Point& p : PointsOf(rows, fill, method, measure)) {
      if (!points.empty()) points += ' ';
      points += Fixed(p.Size * across) + "," + Fixed(-p.Value * up);
    }
    out << "<polyline class=\"method-" << method << "\" points=\"" << points << "\" fill=\"none\" stroke=\""
        << Colours[method - 1] << "\" stroke-width=\"" << LineWidth(method) << "\"><title>" << Utf8(MethodName(method))
        << "</title></polyline>\n";
  }
  out << "</g>\n</g>\n";
}

// The names side by side, each as wide as its letters need.
void WriteLegend(std::ostream& out) {
  int left = 10;
  for (int method = 1; method <= MethodCount; ++method) {
    out << "<line x1=\"" << left << "\" y1=\"50\" x2=\"" << left + 24 << "\" y2=\"50\" stroke=\""
        << Colours[method - 1] << "\" stroke-width=\"" << LineWidth(method) << "\"/>\n";
    WriteText(out, left + 30, 54, "start", Utf8(MethodName(method)));
    left += 30 + LetterWidth * static_cast<int>(MethodName(method).size()) + 20;
  }
}

}  // namespace

void WriteTableChart(const std::vector<TableRow>& rows, uint32_t seed, std::ostream& out) {
  std::vector<TableFill> fills;
  for (const TableRow& row : rows)
    if (std::find(fills.begin(), fills.end(), row.Fill) == fills.end()) fills.push_back(row.Fill);
  const int height = HeaderHeight + RowHeight * static_cast<int>(fills.size());
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << PageWidth << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << PageWidth << ' ' << height
      << "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\">\n";
  const std::string title = Utf8(Title.View()) + std::to_string(seed);
  out << "<title>" << title << "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  WriteText(out, 10, 24, "start", title, " font-size=\"15\" font-weight=\"bold\"");
  WriteLegend(out);
  const Measure time = [](const TableRow& row) { return row.Measure.Microseconds; };
  const Measure comparisons = [](const TableRow& row) { return static_cast<double>(row.Measure.Counts.Comparisons); };
  for (size_t f = 0; f < fills.size(); ++f) {
    const int top = HeaderHeight + RowHeight * static_cast<int>(f);
    WriteChart(rows, fills[f], TimeTitle.View(), TimeAxis.View(), time, 0, top, out);
    WriteChart(rows, fills[f], ComparisonsTitle.View(), ComparisonsAxis.View(), comparisons, ChartWidth, top, out);
  }
  out << "</svg>\n";
}
