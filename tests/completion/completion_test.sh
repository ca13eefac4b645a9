#!/usr/bin/env bash
# The bash completion, run under bash as the shell runs it on a Tab, and
# compared with what the program itself accepts.
#   completion_test.sh COMPLETION_SCRIPT SORTBENCH_BINARY
set -uo pipefail

completion=$1 program=$2
# One order of sorting whatever the caller's locale, with the accents.
export LC_ALL=C.UTF-8
# shellcheck source=/dev/null
source "$completion"
failures=0

# What a Tab offers at the end of the command line given as words.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  _sortbench
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

expect() {
  local want=$1
  shift
  local got
  got=$(offered "$@")
  if [ "$got" != "$want" ]; then
    printf 'FAIL: after "%s" expected "%s", got "%s"\n' "$*" "$want" "$got"
    failures=$((failures + 1))
  fi
}

# Words as the expectations compare them: sorted, each with a blank after it.
sorted() { printf '%s\n' "$@" | sort | tr '\n' ' '; }

all_options="--csv --elements --fill --help --seed --size --spreadsheet --svg --table --trace --version --worksheet "
all_methods=$(sorted simple-exchange minimum-selection bubble improved-bubble insertion improved-insertion \
  quick merge \
  egyszeru-cseres minimumkivalasztasos buborek javitott-buborek beilleszteses javitott-beilleszteses \
  gyorsrendezes osszefesuleses \
  egyszerű-cserés minimumkiválasztásos buborék javított-buborék beillesztéses javított-beillesztéses \
  gyorsrendezés összefésüléses)
all_fills="ascending descending equal nearly-sorted random "
expect "$all_options" sortbench ""
expect "$all_options" sortbench --
expect "--seed --size --spreadsheet --svg " sortbench --s
expect "--table --trace " sortbench --t
expect "$all_options" sortbench --table --size 500 ""
expect "$all_fills" sortbench --fill ""
expect "$all_fills" sortbench --table --fill ""
expect "nearly-sorted " sortbench --table --fill n
expect "random " sortbench --fill ra
expect "$all_fills" sortbench --fill =
expect "random " sortbench --fill = ra
expect "" sortbench --fill zz
expect "" sortbench --size ""
expect "" sortbench --seed ""
expect "" sortbench --elements ""
expect "$all_methods" sortbench --trace ""
expect "improved-bubble improved-insertion insertion " sortbench --trace i
expect "$(sorted beilleszteses beillesztéses bubble buborek buborék)" sortbench --trace b
expect "$(sorted javitott-buborek javított-buborék javitott-beilleszteses javított-beillesztéses)" sortbench --trace j
expect "$(sorted full $all_options)" sortbench --trace bubble --size 5 --worksheet ""
expect "full " sortbench --trace bubble --size 5 --worksheet f
expect "full " sortbench --trace bubble --size 5 --worksheet =
expect "full " sortbench --trace bubble --size 5 --worksheet = f
expect "$all_options" sortbench --trace bubble ""
# A file after --svg, from where the shell stands.
files=$(mktemp -d)
touch "$files/growth.svg" "$files/other.txt"
got=$(cd "$files" && offered sortbench --table --svg g)
if [ "$got" != "growth.svg " ]; then
  printf 'FAIL: after "--svg g" expected "growth.svg ", got "%s"\n' "$got"
  failures=$((failures + 1))
fi
rm -rf "$files"
expect "$all_options" sortbench --fill random ""

# The lists are the program's own: every option its --help explains, every
# fill its --fill accepts.
help_options=$("$program" --help | grep -o -- '--[a-z]*' | sort -u | tr '\n' ' ')
if [ "$help_options" != "$all_options" ]; then
  printf 'FAIL: --help explains "%s", the completion offers "%s"\n' "$help_options" "$all_options"
  failures=$((failures + 1))
fi
for fill in $all_fills; do
  if ! "$program" --table --size 100 --seed 1 --fill "$fill" --csv >/dev/null; then
    printf 'FAIL: the program does not take --fill %s\n' "$fill"
    failures=$((failures + 1))
  fi
done
for method in $all_methods; do
  if ! "$program" --trace "$method" --elements "2 1" --csv >/dev/null; then
    printf 'FAIL: the program does not take --trace %s\n' "$method"
    failures=$((failures + 1))
  fi
done
# And no method name is missing: --help lists every name it takes, the
# Hungarian with the accents in a UTF-8 locale and without them elsewhere.
help_methods() { "$program" --help | sed -n '/^  --trace METHOD/,/^  --[a-z]/p' | sed '1,2d;$d'; }
listed=$(sorted $( (help_methods; LC_ALL=C help_methods) | tr ' ' '\n' | grep . | sort -u))
if [ "$listed" != "$all_methods" ]; then
  printf 'FAIL: --help lists the methods "%s", the completion offers "%s"\n' "$listed" "$all_methods"
  failures=$((failures + 1))
fi
# And no fill is missing: the program's complaint names all it takes.
takes=$("$program" --table --fill none 2>&1 >/dev/null | head -n 1)
for fill in $(printf '%s' "$takes" | grep -o '[a-z][a-z-]*' | grep -v -e '^fill$' -e '^takes$' -e '^or$' -e '^not$' -e '^none$' -e '^sortbench$'); do
  case " $all_fills" in
    *" $fill "*) ;;
    *) printf 'FAIL: the program takes --fill %s, the completion does not offer it\n' "$fill"; failures=$((failures + 1)) ;;
  esac
done

[ "$failures" -eq 0 ] && echo "completion: all cases pass"
exit $((failures > 0))
