#!/usr/bin/env bash
# Fails when two of the given shared libraries define the same function or variable.
# A static link refuses such a pair ("multiple definition"); between shared libraries the
# loader silently takes the first one, so the Debug tree checks for it here.
# One nm reads every library: started once per library, nm costs about half a second each
# (it loads its plugins every time), which made this check one of the suite's slowest.
set -euo pipefail
definitions=$(mktemp)
trap 'rm -f "$definitions"' EXIT
# With -A each line reads "library:address type name".
nm -D --defined-only --no-sort -A "$@" |
  awk '{ split($1, place, ":") } $2 ~ /^[TDBR]$/ && $3 !~ /^(_edata|_end|__bss_start|_init|_fini)$/ { print $3, place[1] }' |
  LC_ALL=C sort > "$definitions"
twice=$(awk '{ print $1 }' "$definitions" | LC_ALL=C uniq -d)
if [ -n "$twice" ]; then
  echo "defined in more than one library:"
  for symbol in $twice; do
    echo "  $(echo "$symbol" | c++filt):"
    awk -v s="$symbol" '$1 == s { print "    " $2 }' "$definitions"
  done
  exit 1
fi
echo "$# libraries, every definition in one of them"
