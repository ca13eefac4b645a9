#!/usr/bin/env bash
# The growth chart of `--table --svg`, as a handout gets it: a valid XML
# document in SVG's namespace whose lines grow as the counts do, each
# method's line told from the others by its colour, dashes and markers
# where lines coincide, an n² guide in each chart, and one that an SVG
# renderer draws.
#   chart_test.sh SORTBENCH_BINARY
set -euo pipefail

program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$program" --table --size 100,200,400 --fill random --seed 7 --svg "$dir/growth.svg" >/dev/null

python3 - "$dir/growth.svg" <<'PY'
import sys
import xml.etree.ElementTree as ET

ns = {"s": "http://www.w3.org/2000/svg"}
root = ET.parse(sys.argv[1]).getroot()
assert root.tag == "{http://www.w3.org/2000/svg}svg", root.tag
charts = root.findall("s:g[@class='chart']", ns)
assert len(charts) == 2, f"{len(charts)} charts for one fill, not a time and a comparison chart"
sizes = [100, 200, 400]
# Comparisons of simple exchange on n elements: n(n-1)/2 whatever the fill.
pairs = [n * (n - 1) / 2 for n in sizes]
def points_of(line):
    return [tuple(float(v) for v in p.split(",")) for p in line.get("points").split()]

# As many methods as the legend names, numbered from 1.
methods = len([l for l in root.findall("s:polyline", ns) if l.get("class", "").startswith("legend method-")])
assert methods >= 5, f"{methods} methods in the legend"

def text_of(element):
    return " ".join("".join(t.itertext()) for t in element.iter("{http://www.w3.org/2000/svg}text"))

def strokes(container):
    """Each method's look in a chart or the legend: colour, dashes, marker shape."""
    looks = {}
    for method in range(1, methods + 1):
        line = container.find(f".//s:polyline[@class='{'legend ' if container is root else ''}method-{method}']", ns)
        assert line is not None, f"no line for method {method}"
        markers = [g for g in container.iter("{http://www.w3.org/2000/svg}g")
                   if g.get("class", "").split()[:2] == ["markers", f"method-{method}"]]
        assert len(markers) >= 1, f"no markers for method {method}"
        looks[method] = (line.get("stroke"), line.get("stroke-dasharray", "none"), markers[0].get("class").split()[2],
                         markers[0].get("fill"))
        assert looks[method][0] == looks[method][3], ("markers in another colour than the line", looks[method])
    return looks

legend = strokes(root)
for k in range(3):
    values = [look[k] for look in legend.values()]
    assert len(set(values)) == methods, ("two methods share a colour, a dash pattern or a marker", values)
assert root.find("s:polyline[@class='legend guide']", ns) is not None, "the legend has no n² guide"
assert "n²" in text_of(root), "the legend does not name the n² guide"

# The legend keeps inside the page, its names at seven units a letter at
# most, and the charts start under it.
width = float(root.get("width"))
legend_bottom = 0
for line in root.findall("s:polyline", ns):
    assert all(0 <= x <= width for x, _ in points_of(line)), ("a legend line off the page", line.get("points"))
    legend_bottom = max([legend_bottom] + [y for _, y in points_of(line)])
for name in root.findall("s:text", ns):
    assert float(name.get("x")) + 7 * len("".join(name.itertext())) <= width, ("off the page", "".join(name.itertext()))
for chart in charts:
    assert float(chart.get("transform").split(",")[1].rstrip(")")) > legend_bottom, "a chart over the legend"

for chart, axis in zip(charts, ["Idő (µs)", "Összehasonlítás (db)"]):
    texts = ["".join(t.itertext()) for t in chart.iter("{http://www.w3.org/2000/svg}text")]
    assert axis in texts and "Méret (elem)" in texts, texts
    lines = [l for l in chart.findall(".//s:polyline", ns) if l.get("class", "").startswith("method-")]
    assert len(lines) == methods, f"{len(lines)} lines, not one per method"
    assert strokes(chart) == legend, ("a chart draws a method otherwise than the legend", strokes(chart), legend)
    for line in lines:
        points = points_of(line)
        assert len(points) == 3, points
        for (x, _), n in zip(points, sizes):
            assert abs(x / points[0][0] - n / sizes[0]) < 0.01, ("sizes out of proportion", points)
        assert all(y <= 0 for _, y in points), ("below the axis", points)
        markers = [g for g in chart.iter("{http://www.w3.org/2000/svg}g")
                   if g.get("class", "").split()[:2] == ["markers", line.get("class")]]
        assert len(markers[0].findall("s:path", ns)) == 3, "not a marker at every point"
    # The n² guide: from the topmost point of the smallest size, y growing
    # as the square of x, and labelled.
    guide = chart.find(".//s:polyline[@class='guide']", ns)
    assert guide is not None, f"no n² guide in the chart of {axis}"
    curve = points_of(guide)
    x0, y0 = curve[0]
    assert abs(y0 - min(points_of(l)[0][1] for l in lines)) < 0.11, ("the guide starts elsewhere", curve[0])
    # Each coordinate is written to a tenth of a pixel: the start's rounding
    # grows with the square, the point's own adds to it. A start a few
    # pixels high, as a fast machine's times give, must still pass.
    for x, y in curve:
        scale = (x / x0) ** 2
        assert abs(y - y0 * scale) <= 0.05 * scale + 0.05 + 0.01 * abs(y), ("the guide is no n² curve", x, y, curve)
    assert any(t.get("class") == "guide-label" and "".join(t.itertext()) == "n²"
               for t in chart.iter("{http://www.w3.org/2000/svg}text")), "the guide has no label"

# Simple exchange, minimum selection and bubble compare n(n-1)/2 times on
# any array: their lines in the comparisons chart coincide, and the chart
# says so; the improved bubble stops early on a random array, and is not named.
note = " ".join("".join(t.itertext()) for t in charts[1].iter("{http://www.w3.org/2000/svg}text")
                if t.get("class") == "coinciding")
assert note.startswith("Egybeeső vonalak: "), note
for name in ("Egyszerű cserés", "Minimumkiválasztásos", "Buborék"):
    assert name in note, (name, note)
assert "Javított buborék" not in note, note
heights = [-y for _, y in points_of(charts[1].find(".//s:polyline[@class='method-1']", ns))]
for k in (1, 2):
    want, got = pairs[k] / pairs[k - 1], heights[k] / heights[k - 1]
    assert abs(got / want - 1) < 0.02, f"comparisons grew {got:.2f} times on the chart, {want:.2f} in the table"
PY

rsvg-convert --format png --output "$dir/growth.png" "$dir/growth.svg"
[ "$(head -c 8 "$dir/growth.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || {
  echo "FAIL: rsvg-convert made no PNG"
  exit 1
}
echo "chart: valid, in proportion, a look a method, an n² guide, rendered"
