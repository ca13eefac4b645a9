#!/usr/bin/env bash
# The layer check passes on the tree as it is and fails on each fault
# planted in a copy of it: an include that reaches up between two program
# folders, two modules including each other, folder lists that lead in a
# circle, a page that talks to the terminal or the browser, the web
# backend reaching up, and a folder with no place.
set -uo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fresh_copy() {
  rm -rf "$work/src" "$work/check-layers"
  cp -r "$root/src" "$work/src"
  cp "$root/scripts/check-layers" "$work/check-layers"
}

expect() {  # expect pass|fail WHAT MESSAGE-PATTERN
  local outcome=pass
  bash "$work/check-layers" "$work/src" >"$work/out" 2>&1 || outcome=fail
  if [[ $outcome != "$1" ]] || { [[ -n $3 ]] && ! grep -q -- "$3" "$work/out"; }; then
    echo "FAILED: $2: expected $1 with '$3', got $outcome:"
    cat "$work/out"
    failures=$((failures + 1))
  fi
}

fresh_copy
expect pass "the tree as it is" ""

fresh_copy
sed -i '0,/^#include "/s//#include "pages\/listing.h"\n#include "/' "$work/src/model/sort_methods.h"
expect fail "model including pages" "model/sort_methods.h includes pages/listing.h, which is not beneath src/model"

fresh_copy
printf '#pragma once\n#include "runtime/planted_b.h"\n' >"$work/src/runtime/planted_a.h"
printf '#pragma once\n#include "runtime/planted_a.h"\n' >"$work/src/runtime/planted_b.h"
expect fail "two modules including each other" "include each other in a loop"

fresh_copy
sed -i 's/^    model) echo "runtime" ;;/    model) echo "runtime pages" ;;/' "$work/check-layers"
expect fail "folder lists in a circle" "src/model lies beneath itself"

fresh_copy
sed -i '1i #include <termios.h>' "$work/src/pages/listing.cpp"
expect fail "a page talking to the terminal" "pages/listing.cpp talks to the terminal"

fresh_copy
sed -i '1i #include <emscripten.h>' "$work/src/pages/listing.cpp"
expect fail "a page talking to the browser" "pages/listing.cpp talks to the browser"

fresh_copy
touch "$work/src/menus/menu_page.js"
expect fail "a page's script outside the web backend" "menus/menu_page.js talks to the browser"

fresh_copy
sed -i '0,/^#include "/s//#include "pages\/listing.h"\n#include "/' "$work/src/web_backend/web_device.cpp"
expect fail "the web backend reaching up to the pages" "web_backend/web_device.cpp includes pages/listing.h"

fresh_copy
mkdir "$work/src/extras"
expect fail "a folder with no place" "src/extras has no place"

exit $((failures > 0))
