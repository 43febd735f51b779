#!/bin/sh
# The XML documents of the fixture well and of the demo well are well-formed for xmllint.
# usage: check_xmllint.sh ZELCLI WRITE_DB_FIXTURE WORKDIR
set -eu
zelcli=$1 fixture=$2 work=$3
command -v xmllint >/dev/null || { echo "xmllint is not installed (Debian package libxml2-utils)"; exit 1; }
rm -rf "$work" && mkdir -p "$work"
well=$("$fixture" "$work")
"$zelcli" export-db "$well" "$work/fixture-out" --xml --curves 1,2,4
"$zelcli" demo "$work/Demo" --steps 300 --curves 8
"$zelcli" export-db "$work/Demo" "$work/demo-out" --xml
for doc in "$work/fixture-out/Well.XML" "$work/demo-out/Well.XML"; do
    xmllint --noout "$doc"
    echo "well-formed: $doc"
done
# The text with markup characters comes back as it was written in the well.
xmllint --xpath 'string((//Litho_txt)[5])' "$work/fixture-out/Well.XML" > "$work/text.out"
printf 'shale <grey> & black %s end%s\n' '\' '\' > "$work/text.want"
cmp "$work/text.out" "$work/text.want"
count=$(xmllint --xpath 'count(//WELL_DATA)' "$work/demo-out/Well.XML")
[ "$count" = 300 ] || { echo "expected 300 WELL_DATA elements, found $count"; exit 1; }
echo "xmllint checks passed"
