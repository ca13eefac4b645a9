#include "cli/table_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/method_table.h"
#include "runtime/decimal_text.h"
#include "runtime/output_text.h"
#include "runtime/short_text.h"
#include "runtime/wrapped_text.h"

namespace {

constexpr ShortText Title = Cp437Text("A rendezések növekedése, a véletlen számok kezdőértéke (--seed): ");
constexpr ShortText TimeTitle = Cp437Text(": egy rendezés ideje");
constexpr ShortText ComparisonsTitle = Cp437Text(": összehasonlítások");
constexpr ShortText SizeAxis = Cp437Text("Méret (elem)");
constexpr ShortText TimeAxis = Cp437Text("Idő (µs)");
constexpr ShortText ComparisonsAxis = Cp437Text("Összehasonlítás (db)");
constexpr ShortText GuideLabel = Cp437Text("n²");
constexpr ShortText GuideLegend = Cp437Text("n²-tel arányos növekedés, a legkisebb méret legfelső pontjától");
constexpr ShortText Coinciding = Cp437Text("Egybeeső vonalak: ");
constexpr ShortText And = Cp437Text(" és ");

// One fill's row of two charts, each a plot with room for its ticks and
// titles and, under them, up to two lines naming the lines that coincide.
constexpr int PageWidth = 820;
constexpr int LegendTop = 50;  // the first row of the legend
constexpr int LegendRowHeight = 22;
constexpr int RowHeight = 330;
constexpr int ChartWidth = 410;
constexpr int PlotLeft = 80;
constexpr int PlotTop = 40;
constexpr int PlotWidth = 300;
constexpr int PlotHeight = 200;
constexpr int TickCount = 5;
constexpr int LetterWidth = 7;  // at most, on average, at font-size 12
constexpr int NoteLetters = 58;  // a line of the note under a chart, at font-size 11
constexpr int GuideSteps = 24;   // the n² curve drawn as so many straight pieces

// Methods with the same counts draw the same line. Each is narrower than
// the one before, so that all of them show as stripes of one line, has a
// dash pattern of its own (its row's chart style), and a marker at each
// point, smaller than the one before and outlined in white, so that
// coinciding points show as rings.
int LineWidth(MethodId method) { return 2 + MethodCount - NumberOf(method); }
double MarkerRadius(MethodId method) { return 2.5 + MethodCount - NumberOf(method); }

std::string_view MarkerName(ChartMarker marker) {
  switch (marker) {
    case ChartMarker::Circle: return "circle";
    case ChartMarker::Square: return "square";
    case ChartMarker::TriangleUp: return "triangle-up";
    case ChartMarker::Diamond: return "diamond";
    case ChartMarker::TriangleDown: return "triangle-down";
    case ChartMarker::Cross: return "cross";
    case ChartMarker::Star: return "star";
    case ChartMarker::Hexagon: return "hexagon";
  }
  return "";
}
constexpr std::string_view GuideColour = "#666666";
constexpr std::string_view GuideDash = "1 4";

std::string Utf8(std::string_view cp437) {
  std::string text;
  for (char c : OutputText(cp437, true)) {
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

// The stroke of a method's line: its colour, width and dashes.
std::string StrokeOf(MethodId method) {
  const ChartStyle& style = MethodOf(method).Chart;
  std::string stroke = "stroke=\"" + std::string(style.Colour) + "\" stroke-width=\"" +
                       std::to_string(LineWidth(method)) + '"';
  if (style.Dash != "none") stroke += " stroke-dasharray=\"" + std::string(style.Dash) + '"';
  return stroke;
}

// A method's marker centred on x, y, as a path.
// A polygon of the given corners round the point, the first straight up,
// the odd ones at the inner radius: a star where it is smaller.
template <class At>
std::string Polygon(const At& at, int corners, double outer, double inner) {
  std::string path;
  for (int corner = 0; corner < corners; ++corner) {
    const double angle = 2 * std::numbers::pi * corner / corners;
    const double radius = corner % 2 == 0 ? outer : inner;
    path += (corner == 0 ? "M" : " L") + at(radius * std::sin(angle), -radius * std::cos(angle));
  }
  return path + "Z";
}

std::string MarkerPath(MethodId method, double x, double y) {
  const double r = MarkerRadius(method);
  const auto at = [&](double dx, double dy) { return Fixed(x + dx) + "," + Fixed(y + dy); };
  switch (MethodOf(method).Chart.Marker) {
    case ChartMarker::Circle:
      return "M" + at(-r, 0) + " A" + Fixed(r) + "," + Fixed(r) + " 0 1,0 " + at(r, 0) + " A" + Fixed(r) + "," +
             Fixed(r) + " 0 1,0 " + at(-r, 0) + "Z";
    case ChartMarker::Square: {
      const double h = r * 0.85;
      return "M" + at(-h, -h) + " L" + at(h, -h) + " L" + at(h, h) + " L" + at(-h, h) + "Z";
    }
    case ChartMarker::TriangleUp: return "M" + at(0, -r) + " L" + at(r, r * 0.75) + " L" + at(-r, r * 0.75) + "Z";
    case ChartMarker::Diamond: return "M" + at(0, -r) + " L" + at(r, 0) + " L" + at(0, r) + " L" + at(-r, 0) + "Z";
    case ChartMarker::TriangleDown: return "M" + at(0, r) + " L" + at(r, -r * 0.75) + " L" + at(-r, -r * 0.75) + "Z";
    case ChartMarker::Cross: {
      // A plus sign a third of the radius thick, drawn as one outline.
      const double t = r / 3;
      return "M" + at(-t, -r) + " L" + at(t, -r) + " L" + at(t, -t) + " L" + at(r, -t) + " L" + at(r, t) + " L" +
             at(t, t) + " L" + at(t, r) + " L" + at(-t, r) + " L" + at(-t, t) + " L" + at(-r, t) + " L" + at(-r, -t) +
             " L" + at(-t, -t) + "Z";
    }
    case ChartMarker::Star: return Polygon(at, 10, r, r * 0.45);
    case ChartMarker::Hexagon: return Polygon(at, 6, r, r);
  }
  return "";
}

void WriteMarkers(std::ostream& out, MethodId method, const std::vector<std::pair<double, double>>& points) {
  out << "<g class=\"markers method-" << NumberOf(method) << ' ' << MarkerName(MethodOf(method).Chart.Marker) << "\" fill=\""
      << MethodOf(method).Chart.Colour << "\" stroke=\"white\" stroke-width=\"1\">";
  for (const auto& [x, y] : points) out << "<path d=\"" << MarkerPath(method, x, y) << "\"/>";
  out << "</g>\n";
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
std::vector<Point> PointsOf(const std::vector<TableRow>& rows, TableFill fill, MethodId method, const Measure& measure) {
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

// The names of methods as a sentence: "A, B és C".
std::string NamesInASentence(const std::vector<MethodId>& methods) {
  std::string text;
  for (size_t m = 0; m < methods.size(); ++m) {
    if (m > 0) text += m + 1 == methods.size() ? std::string(And.View()) : std::string(", ");
    text += MethodName(methods[m]);
  }
  return text;
}

// The points of a method's line as drawn, one decimal each.
std::string PointsText(const std::vector<std::pair<double, double>>& points) {
  std::string text;
  for (const auto& [x, y] : points) text += (text.empty() ? "" : " ") + Fixed(x) + "," + Fixed(y);
  return text;
}

void WriteChart(const std::vector<TableRow>& rows, TableFill fill, std::string_view title, std::string_view yTitle,
                const Measure& measure, int left, int top, std::ostream& out) {
  double largestSize = 0, largestValue = 0;
  for (const TableRow& row : rows) {
    if (row.Fill != fill) continue;
    largestSize = std::max(largestSize, static_cast<double>(row.Size));
    largestValue = std::max(largestValue, measure(row));
  }
  // The n² guide starts at the topmost point of the smallest size; the
  // axis reaches its end too.
  double smallestSize = largestSize, firstValue = 0;
  for (const TableRow& row : rows)
    if (row.Fill == fill) smallestSize = std::min(smallestSize, static_cast<double>(row.Size));
  for (const TableRow& row : rows)
    if (row.Fill == fill && row.Size == smallestSize) firstValue = std::max(firstValue, measure(row));
  const bool guide = smallestSize < largestSize && firstValue > 0;
  const double guideEnd = firstValue * (largestSize / smallestSize) * (largestSize / smallestSize);
  if (guide) largestValue = std::max(largestValue, guideEnd);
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
  std::vector<std::string> drawn;  // each method's points as drawn
  for (MethodId method : AllMethods) {
    std::vector<std::pair<double, double>> points;
    for (const Point& p : PointsOf(rows, fill, method, measure)) points.emplace_back(p.Size * across, -p.Value * up);
    drawn.push_back(PointsText(points));
    out << "<polyline class=\"method-" << NumberOf(method) << "\" points=\"" << drawn.back() << "\" fill=\"none\" "
        << StrokeOf(method) << "><title>" << Utf8(MethodName(method)) << "</title></polyline>\n";
    WriteMarkers(out, method, points);
  }
  // Over the methods' lines, which it may nearly cover.
  if (guide) {
    std::vector<std::pair<double, double>> curve;
    for (int k = 0; k <= GuideSteps; ++k) {
      const double size = smallestSize + (largestSize - smallestSize) * k / GuideSteps;
      curve.emplace_back(size * across, -firstValue * (size / smallestSize) * (size / smallestSize) * up);
    }
    out << "<polyline class=\"guide\" points=\"" << PointsText(curve) << "\" fill=\"none\" stroke=\"" << GuideColour
        << "\" stroke-width=\"1.5\" stroke-dasharray=\"" << GuideDash << "\"><title>" << Utf8(GuideLegend.View())
        << "</title></polyline>\n";
    WriteText(out, curve.back().first + 9, curve.back().second - 3, "start", Utf8(GuideLabel.View()),
              " class=\"guide-label\" fill=\"" + std::string(GuideColour) + '"');
  }
  out << "</g>\n";
  // Lines drawn on the same points, named under the chart: "A és B; C és D".
  std::string note;
  std::vector<bool> named(MethodCount, false);
  for (MethodId method : AllMethods) {
    if (named[IndexOf(method)] || drawn[IndexOf(method)].empty()) continue;
    std::vector<MethodId> group = {method};
    for (MethodId other : AllMethods)
      if (other > method && drawn[IndexOf(other)] == drawn[IndexOf(method)]) group.push_back(other);
    if (group.size() < 2) continue;
    for (MethodId member : group) named[IndexOf(member)] = true;
    note += (note.empty() ? std::string(Coinciding.View()) : std::string("; ")) + NamesInASentence(group);
  }
  int line = 0;
  for (const std::string& part : WrappedAtBlanks(note, NoteLetters))
    WriteText(out, 10, PlotTop + PlotHeight + 60 + 14 * line++, "start", Utf8(part),
              " class=\"coinciding\" font-size=\"11\"");
  out << "</g>\n";
}

// Where each method stands in the legend: side by side, each as wide as
// its letters need, on as many rows as the page's width takes.
struct LegendPlace {
  int Left;
  int Middle;  // of its row
};
std::array<LegendPlace, MethodCount> LegendPlaces() {
  std::array<LegendPlace, MethodCount> places{};
  int left = 10, middle = LegendTop;
  for (MethodId method : AllMethods) {
    const int width = 38 + LetterWidth * static_cast<int>(MethodName(method).size());
    if (left > 10 && left + width > PageWidth - 10) {
      left = 10;
      middle += LegendRowHeight;
    }
    places[IndexOf(method)] = {left, middle};
    left += width + 16;
  }
  return places;
}

// The n² guide's row, under the methods', and the top of the charts.
int GuideRowMiddle() { return LegendPlaces().back().Middle + LegendRowHeight; }
int HeaderHeight() { return GuideRowMiddle() + 18; }

// The methods, each with its line and marker; under them the n² guide.
void WriteLegend(std::ostream& out) {
  for (MethodId method : AllMethods) {
    const auto [left, middle] = LegendPlaces()[IndexOf(method)];
    out << "<polyline class=\"legend method-" << NumberOf(method) << "\" points=\"" << left << ',' << middle << ' '
        << left + 32 << ',' << middle << "\" fill=\"none\" " << StrokeOf(method) << "/>\n";
    WriteMarkers(out, method, {{left + 16.0, static_cast<double>(middle)}});
    WriteText(out, left + 38, middle + 4, "start", Utf8(MethodName(method)));
  }
  const int guide = GuideRowMiddle();
  out << "<polyline class=\"legend guide\" points=\"10," << guide << " 42," << guide << "\" fill=\"none\" stroke=\""
      << GuideColour << "\" stroke-width=\"1.5\" stroke-dasharray=\"" << GuideDash << "\"/>\n";
  WriteText(out, 48, guide + 4, "start", Utf8(GuideLegend.View()));
}

}  // namespace

void WriteTableChart(const std::vector<TableRow>& rows, uint32_t seed, std::ostream& out) {
  std::vector<TableFill> fills;
  for (const TableRow& row : rows)
    if (std::find(fills.begin(), fills.end(), row.Fill) == fills.end()) fills.push_back(row.Fill);
  const int height = HeaderHeight() + RowHeight * static_cast<int>(fills.size());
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
    const int top = HeaderHeight() + RowHeight * static_cast<int>(f);
    WriteChart(rows, fills[f], TimeTitle.View(), TimeAxis.View(), time, 0, top, out);
    WriteChart(rows, fills[f], ComparisonsTitle.View(), ComparisonsAxis.View(), comparisons, ChartWidth, top, out);
  }
  out << "</svg>\n";
}
