#!/usr/bin/env bash
# The growth chart of `--table --svg`, as a handout gets it: a valid XML
# document in SVG's namespace whose lines grow as the counts do, and one
# that an SVG renderer draws.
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
for chart, axis in zip(charts, ["Idő (µs)", "Összehasonlítás (db)"]):
    texts = ["".join(t.itertext()) for t in chart.iter("{http://www.w3.org/2000/svg}text")]
    assert axis in texts and "Méret (elem)" in texts, texts
    lines = chart.findall(".//s:polyline", ns)
    assert len(lines) == 5, f"{len(lines)} lines, not one per method"
    for line in lines:
        points = [tuple(float(v) for v in p.split(",")) for p in line.get("points").split()]
        assert len(points) == 3, points
        for (x, _), n in zip(points, sizes):
            assert abs(x / points[0][0] - n / sizes[0]) < 0.01, ("sizes out of proportion", points)
        assert all(y <= 0 for _, y in points), ("below the axis", points)
heights = [-y for _, y in (tuple(float(v) for v in p.split(",")) for p in charts[1].find(".//s:polyline", ns).get("points").split())]
for k in (1, 2):
    want, got = pairs[k] / pairs[k - 1], heights[k] / heights[k - 1]
    assert abs(got / want - 1) < 0.02, f"comparisons grew {got:.2f} times on the chart, {want:.2f} in the table"
PY

rsvg-convert --format png --output "$dir/growth.png" "$dir/growth.svg"
[ "$(head -c 8 "$dir/growth.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || {
  echo "FAIL: rsvg-convert made no PNG"
  exit 1
}
echo "chart: valid, in proportion, rendered"
