#!/bin/sh
# The rich-text synopsis opens in unrtf with its headings bold.
# usage: check_unrtf.sh ZELCLI WRITE_DB_FIXTURE WORKDIR
set -eu
zelcli=$1 fixture=$2 work=$3
command -v unrtf >/dev/null || { echo "unrtf is not installed (Debian package unrtf)"; exit 1; }
rm -rf "$work" && mkdir -p "$work"
well=$("$fixture" "$work")
"$zelcli" export-db "$well" "$work/out" --synopsis
unrtf --html "$work/out/Synopsis.rtf" > "$work/synopsis.html" 2> "$work/unrtf.err"
fail=0
for heading in "OPERATOR" "WELLNAME" "UWI" "LOCATION" "SURF. CO-ORDINATES" "PROVINCE" "AFE NUMBER" \
               "LICENSE NUMBER" "ELEVATIONS" "SPUD DATE" "T.D. DATE" "CONTRACTOR" "HOLE SIZE" "COLLARS" \
               "MUD COMPANY" "MUD TYPE" "CORE COMPANY" "CORE RECORD" "WIRELINE RECORD" "DRILLING SUPERVISION" \
               "GEOLOGICAL SUPERVISION" "TOTAL DEPTH" "SYNOPSIS"; do
    if ! grep -q "<b>$heading</b>" "$work/synopsis.html"; then
        echo "not bold in unrtf's reading: $heading"
        fail=1
    fi
done
# The operator "Fieldstone ..." comes first in the text, so its "Field" is the occurrence made bold.
grep -q "<b>Field</b>stone" "$work/synopsis.html" || { echo "the first occurrence of FIELD is not bold"; fail=1; }
if grep -q "<b>FIELD</b>" "$work/synopsis.html"; then echo "FIELD is bold twice"; fail=1; fi
# The fixture has no casing, so that heading is written nowhere; values stay plain.
if grep -q "<b>CASING</b>" "$work/synopsis.html"; then echo "CASING is bold but has no block"; fail=1; fi
if grep -q "<b>Pembina" "$work/synopsis.html"; then echo "a value is bold"; fail=1; fi
grep -q "Pembina" "$work/synopsis.html" || { echo "the field name is missing"; fail=1; }
[ $fail = 0 ] && echo "unrtf checks passed"
exit $fail
