#!/usr/bin/env bash
# Fails when two of the given shared libraries define the same function or variable.
# A static link refuses such a pair ("multiple definition"); between shared libraries the
# loader silently takes the first one, so the Debug tree checks for it here.
set -euo pipefail
for library in "$@"; do
  nm -D --defined-only "$library" | awk -v library="$library" '$2 ~ /^[TDBR]$/ && $3 !~ /^(_edata|_end|__bss_start|_init|_fini)$/ { print $3, library }'
done | sort > "${TMPDIR:-/tmp}/playden-definitions.$$"
trap 'rm -f "${TMPDIR:-/tmp}/playden-definitions.$$"' EXIT
twice=$(awk '{ print $1 }' "${TMPDIR:-/tmp}/playden-definitions.$$" | uniq -d)
if [ -n "$twice" ]; then
  echo "defined in more than one library:"
  for symbol in $twice; do
    echo "  $(echo "$symbol" | c++filt):"
    awk -v s="$symbol" '$1 == s { print "    " $2 }' "${TMPDIR:-/tmp}/playden-definitions.$$"
  done
  exit 1
fi
echo "$# libraries, every definition in one of them"
