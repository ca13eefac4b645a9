#!/usr/bin/env bash
# The Hungarian spreadsheet form as two real spreadsheet programs set to
# Hungarian open it: LibreOffice Calc (headless, its import set to the
# Hungarian locale, where a blank is the thousands separator and the comma
# the decimal mark) and Gnumeric (ssconvert in a Hungarian C library
# locale). A list of elements must read back as the text it is, numbers as
# numbers, and every line as its own columns.
#   spreadsheet_test.sh SORTBENCH_BINARY
set -euo pipefail

program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# Only to stop waiting on a program that hangs: a loaded machine starts an
# office program slowly, and ctest stops the whole test at five minutes.
deadline=120

"$program" --trace bubble --elements "12 345 678" --spreadsheet > "$dir/trace.csv"
"$program" --table --size 100,200 --fill random --seed 7 --spreadsheet > "$dir/table.csv"
# The fault itself, to show that the spreadsheet is set as the test says:
# the list as the program wrote it before, bare.
printf '\xEF\xBB\xBFLépés;"Tömb utána"\n0;12 345 678\n' > "$dir/bare.csv"

# Calc's import options (the CSV filter's tokens): comma and semicolon as
# separators and no quoted field as text, as its import dialog offers them
# by default, the Hungarian locale (1038), and formulas evaluated or not.
calc() {
  local evaluate=$1
  shift
  rm -rf "$dir/calc"
  HOME="$dir" timeout "$deadline" soffice -env:UserInstallation="file://$dir/profile" --headless --norestore \
    --nolockcheck --infilter="CSV:44/59/9,34,76,1,,1038,false,false,,,false,,$evaluate" \
    --convert-to fods --outdir "$dir/calc" "$@" > "$dir/calc.log" 2>&1 || {
    echo "FAIL: soffice did not convert within ${deadline}s:"
    cat "$dir/calc.log"
    exit 1
  }
}

check() {
  python3 - "$@" <<'PY'
import csv, sys, zipfile, xml.etree.ElementTree as ET

OFFICE = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"

def sheet(path):
    """The first table's rows as (type, value, text) cells, repeats expanded."""
    if path.endswith(".ods"):
        root = ET.fromstring(zipfile.ZipFile(path).read("content.xml"))
    else:
        root = ET.parse(path).getroot()
    rows = []
    for row in root.iter(f"{{{TABLE}}}table-row"):
        cells = []
        for cell in row.iter(f"{{{TABLE}}}table-cell"):
            kind = cell.get(f"{{{OFFICE}}}value-type")
            text = "\n".join("".join(p.itertext()) for p in cell.iter(f"{{{TEXT}}}p"))
            repeat = int(cell.get(f"{{{TABLE}}}number-columns-repeated", "1"))
            cells += [(kind, cell.get(f"{{{OFFICE}}}value"), text)] * min(repeat, 64)
        while cells and cells[-1][0] is None and not cells[-1][2]:
            cells.pop()
        rows.append(cells)
    while rows and not rows[-1]:
        rows.pop()
    return rows

class Broken(Exception):
    pass

def column(rows, name):
    names = [c[2] for c in rows[0]]
    if name not in names:
        raise Broken(f"no column {name!r} among {names}")
    return names.index(name)

failures = []
def expect(ok, what):
    if not ok:
        failures.append(what)

def check_trace(trace):
    rows = sheet(trace)
    expect(len(rows) >= 3, f"{program}: the trace has {len(rows)} rows, not a header, the start and its steps")
    width = len(rows[0])
    array, step, compared = column(rows, "Tömb utána"), column(rows, "Lépés"), column(rows, "Összehasonlítások")
    for r, row in enumerate(rows[1:], 1):
        expect(len(row) == width, f"{program}: trace row {r} has {len(row)} columns, not {width}: {row}")
        kind, _, text = row[array]
        expect(kind == "string", f"{program}: the array of trace row {r} reads as {kind}, not as text: {row[array]}")
        if evaluated:
            expect(text == "12 345 678", f"{program}: the array of trace row {r} reads {text!r}, not '12 345 678'")
        expect(row[step][:2] == ("float", str(r - 1)), f"{program}: trace row {r} has no step number {r - 1}: {row[step]}")
        expect(row[compared][0] == "float", f"{program}: the comparisons of trace row {r} are no number: {row[compared]}")

def check_table(table, written):
    rows = sheet(table)
    with open(written, encoding="utf-8-sig", newline="") as lines:
        written_rows = list(csv.reader(lines, delimiter=";"))
    times = [row[written_rows[0].index("Idő (µs)")] for row in written_rows]
    expect(len(rows) == len(written_rows), f"{program}: the table has {len(rows)} rows, not the {len(written_rows)} written")
    time, method = column(rows, "Idő (µs)"), column(rows, "Módszer")
    for r, row in enumerate(rows[1:], 1):
        expect(len(row) == len(rows[0]), f"{program}: table row {r} has {len(row)} columns, not {len(rows[0])}: {row}")
        expect(row[method][0] == "string" and row[method][2], f"{program}: table row {r} names no method: {row}")
        kind, value, _ = row[time]
        expect(kind == "float" and abs(float(value) - float(times[r].replace(",", "."))) < 1e-9,
               f"{program}: the time of table row {r} is not the number {times[r]}: {row[time]}")

program, evaluated, table_csv = sys.argv[1], sys.argv[2] == "true", sys.argv[3]
del sys.argv[3]
for check_one, path in ((check_trace, sys.argv[3]), (check_table, sys.argv[4])):
    try:
        check_one(path) if check_one == check_trace else check_one(path, table_csv)
    except (Broken, OSError) as problem:
        failures.append(f"{program}: {path.rsplit('/', 1)[-1]}: {problem}")
if len(sys.argv) > 5:
    kind, value, _ = sheet(sys.argv[5])[1][1]
    expect(kind == "float" and float(value) == 12345678,
           f"{program}: a bare 12 345 678 reads as {kind} {value}: the spreadsheet is not set to Hungarian")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
PY
}

failed=0
calc true "$dir/trace.csv" "$dir/table.csv" "$dir/bare.csv"
check "Calc, formulas evaluated" true "$dir/table.csv" "$dir/calc/trace.fods" "$dir/calc/table.fods" "$dir/calc/bare.fods" || failed=1
calc false "$dir/trace.csv" "$dir/table.csv"
check "Calc as its dialog opens" false "$dir/table.csv" "$dir/calc/trace.fods" "$dir/calc/table.fods" || failed=1

# Gnumeric takes its locale from the C library; the test builds its own
# Hungarian one rather than count on the machine having generated it.
mkdir -p "$dir/locale"
localedef -c -i hu_HU -f UTF-8 "$dir/locale/hu_HU.UTF-8" || [ -d "$dir/locale/hu_HU.UTF-8" ]
for file in trace table; do
  LOCPATH="$dir/locale" LC_ALL=hu_HU.UTF-8 HOME="$dir" timeout "$deadline" \
    ssconvert --recalc "$dir/$file.csv" "$dir/$file.ods" > "$dir/gnumeric.log" 2>&1 || {
    echo "FAIL: ssconvert did not convert $file.csv within ${deadline}s:"
    cat "$dir/gnumeric.log"
    failed=1
  }
done
check "Gnumeric" true "$dir/table.csv" "$dir/trace.ods" "$dir/table.ods" || failed=1

[ "$failed" -eq 0 ] && echo "spreadsheet: Calc and Gnumeric set to Hungarian read the lists as text, the numbers as numbers"
exit "$failed"
