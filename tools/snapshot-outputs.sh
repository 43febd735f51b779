#!/usr/bin/env bash
# Writes what the programs make from fixed inputs into one folder, so that two builds can be
# compared byte for byte: a change that only moves or renames code must leave every byte alone.
#
#   bash tools/snapshot-outputs.sh [--build] BUILD_DIR OUT_DIR   write the outputs of BUILD_DIR's programs
#   bash tools/snapshot-outputs.sh --compare OUT_A OUT_B         compare two snapshots (diff -r)
#
# --build first builds the programs it runs in BUILD_DIR (zelcli, write_db_fixture,
# editing_screenshot, export_memory_bench, which makes the long well). Everything it needs is in the repository; it writes only under OUT_DIR.
#
# What OUT_DIR holds:
#   export/WELL/...    every file of every export (synopsis, LAS 2.0 and 3.0 at every output step,
#                      PPDM, Geolog ASCII and DAT, SQL, XML) of the demo well, the fixture well
#                      with a core log and a 500,000-step well; export-db too
#   print/CASE.*       each printed PDF: its text with every word's box (pdftotext -bbox), its
#                      page sizes, and the whole file in a normal form (every drawing operator of
#                      every page, the fonts and images as checksums; gzip)
#   edits/CASE/...     every file of a well after a scripted run of zelcli commands that write
#                      into wells (header, curve, the three imports, expand, erase, crop, extend,
#                      save-as, a transmission sent and received, a backup restored)
#   render/*.png       the log picture at several scroll positions and the window's picture of
#                      a stretch of the demo well edited with pointer events (editing_screenshot)
#   info/*.json        zelcli info and header of each well
set -euo pipefail

if [[ ${1:-} == --compare ]]; then
    [[ $# -eq 3 ]] || { echo "usage: $0 --compare OUT_A OUT_B" >&2; exit 2; }
    if diff -r -q "$2" "$3"; then
        echo "identical: $(find "$2" -type f | wc -l) files"
        exit 0
    fi
    exit 1
fi

build=0
if [[ ${1:-} == --build ]]; then
    build=1
    shift
fi
[[ $# -eq 2 ]] || { echo "usage: $0 [--build] BUILD_DIR OUT_DIR | --compare OUT_A OUT_B" >&2; exit 2; }
BUILD=$(cd "$1" && pwd)
mkdir -p "$2"
OUT=$(cd "$2" && pwd)
SRC=$(cd "$(dirname "$0")/.." && pwd)

if [[ $build == 1 ]]; then
    cmake --build "$BUILD" --target zelcli write_db_fixture editing_screenshot export_memory_bench zel-install-data >/dev/null
fi

# The programs may sit in other folders of the build, depending on the tree's age.
find_program() {
    local p
    p=$(find "$BUILD" -type f -name "$1" -perm -u+x -not -path '*/CMakeFiles/*' | head -n 1)
    [[ -n $p ]] || { echo "$1 is not built in $BUILD" >&2; exit 1; }
    echo "$p"
}
ZELCLI=$(find_program zelcli)
FIXTURE=$(find_program write_db_fixture)
SCREENSHOT=$(find_program editing_screenshot)
LONGWELL=$(find_program export_memory_bench)

WORK=$(mktemp -d "${TMPDIR:-/tmp}/zel-snapshot.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
export HOME=$WORK/user XDG_DATA_HOME=$WORK/user/data TMPDIR=$WORK/tmp QT_QPA_PLATFORM=offscreen TZ=UTC
export LC_ALL=C.UTF-8
mkdir -p "$HOME" "$TMPDIR"
rm -rf "${OUT:?}"/{export,print,edits,render,info}
mkdir -p "$OUT"/{export,print,edits,render,info}

zel() { "$ZELCLI" "$@" 2>>"$WORK/stderr.txt"; }
# The user's folder of the commands that write into it (save-as, restore, the dictionary).
HOMEDIR=$WORK/home
mkdir -p "$HOMEDIR"
zelh() { "$ZELCLI" --home "$HOMEDIR" "$@" 2>>"$WORK/stderr.txt"; }

# Copies a well's folder into the snapshot, file by file.
keep_well() { # SRC_DIR DEST_DIR
    mkdir -p "$2"
    cp -r "$1"/. "$2"/
}

# --- the wells
zel demo "$WORK/wells/DEMO" >/dev/null
# The demo well of 500,000 steps at one metre a step (scale 240), which keeps it within the depth limits.
"$LONGWELL" --make-well "$WORK/wells/LONG" 500000
zel demo "$WORK/wells/DEMO8" --steps 3000 --curves 8 >/dev/null
fixture_dir=$("$FIXTURE" "$WORK/fixture")
mv "$fixture_dir" "$WORK/wells/Fixture"

for w in DEMO DEMO8 LONG Fixture; do
    zel info "$WORK/wells/$w" >"$OUT/info/$w.json"
    zel header "$WORK/wells/$w" >"$OUT/info/$w.header.json"
done

# --- exports
# A command's exit status is part of its output: the fixture well holds codes outside their
# tables on purpose, and the export says so after writing what it could.
run() { # RESULT_FILE COMMAND...: the command's status and what it printed, in RESULT_FILE
    local result=$1 rc=0
    shift
    "$@" >"$WORK/run.out" || rc=$?
    { echo "== $rc $*"; cat "$WORK/run.out"; } | sed -e "s|$WORK|WORK|g" -e "s|$OUT|OUT|g" -e "s|$SRC|SRC|g" >>"$result"
}
export_all() { # WELL TARGET_DIR
    local w=$1 dir=$2 result=$OUT/export/$1.status
    run "$result" zel export "$WORK/wells/$w" --to "$dir/all" --synopsis --las 2.0 --step 0 --ppdm --geolog-asc \
        --geolog-dat --sql --xml
    for v in 2.0 3.0; do
        for s in 0 1 2 3; do
            run "$result" zel export "$WORK/wells/$w" --to "$dir/las-$v-$s" --las $v --step $s
        done
    done
    run "$result" zel export "$WORK/wells/$w" --to "$dir/curves-1-3" --las 2.0 --curves 1,3 --sql --xml
    run "$result" zel export-db "$WORK/wells/$w" "$dir/export-db" --sql --xml --synopsis
}
for w in DEMO DEMO8 Fixture; do
    export_all $w "$OUT/export/$w"
done
# The long well's outputs are some gigabytes: their checksums are kept instead.
export_all LONG "$WORK/long"
(cd "$WORK/long" && find . -type f -print0 | sort -z | xargs -0 md5sum) >"$OUT/export/LONG.md5"
rm -rf "$WORK/long"

# --- printing
# A PDF in a form that two runs write alike: every object reached from the catalogue written
# out in place of its reference, streams inflated, the fonts' subset tags blanked (they and the
# order of the font objects vary between runs), images and font programs as checksums.
cat >"$WORK/pdf-normal-form.py" <<'PYTHON'
import hashlib, re, sys, zlib

data = open(sys.argv[1], 'rb').read()
objs = {}
for m in re.finditer(rb'(?:^|\n)(\d+) 0 obj\s*(.*?)endobj', data, re.S):
    body = m.group(2)
    sm = re.search(rb'stream\r?\n(.*)\r?\nendstream', body, re.S)
    if sm:
        head, raw = body[:sm.start()], sm.group(1)
        if b'/FlateDecode' in head:
            raw = zlib.decompress(raw)
        objs[int(m.group(1))] = (head, raw)
    else:
        objs[int(m.group(1))] = (body, None)

TAG = re.compile(rb'/[A-Z]{6}\+')
out = []

def render(num, depth=0):
    head, raw = objs[num]
    head = TAG.sub(b'/SUBSET+', head)
    head = re.sub(rb'/Parent \d+ 0 R', b'/Parent', head)
    head = re.sub(rb'/Length \d+ 0 R', b'/Length', head)
    def ref(m):
        return b'{' + render(int(m.group(1)), depth + 1) + b'}'
    text = re.sub(rb'(\d+) 0 R', ref, head)
    if raw is not None:
        if b"/Subtype /Image" in head or b"/Length1" in head:
            body = b'sha256:' + hashlib.sha256(TAG.sub(b'', raw)).hexdigest().encode()
        else:
            body = TAG.sub(b'/SUBSET+', raw)
        text += b' stream[' + body + b']'
    return text

root = int(re.search(rb'/Root (\d+) 0 R', data).group(1))
sys.stdout.buffer.write(render(root).replace(b'{', b'\n{'))
sys.stdout.buffer.write(b'\n')
PYTHON

print_case() { # NAME WELL OPTIONS...
    local name=$1 well=$2
    shift 2
    local rc=0
    zel print "$WORK/wells/$well" --out "$WORK/$name.pdf" "$@" >"$OUT/print/$name.out" || rc=$?
    echo "$rc" >"$OUT/print/$name.status"
    if [[ $rc == 0 ]]; then
        python3 "$WORK/pdf-normal-form.py" "$WORK/$name.pdf" | gzip -n >"$OUT/print/$name.pdf.txt.gz"
        pdftotext -bbox "$WORK/$name.pdf" "$OUT/print/$name.bbox"
        pdfinfo -f 1 -l 1000 "$WORK/$name.pdf" | grep -E '^(Pages|Page +[0-9]+ size)' >"$OUT/print/$name.pages"
    fi
}
print_case default DEMO
print_case mono DEMO --mono
print_case cut-sheet DEMO --cut-sheet
print_case continuous DEMO --continuous
print_case cut-a4 DEMO --cut-sheet --paper a4
print_case cut-legal DEMO --cut-sheet --paper legal
print_case low-porosity DEMO --low-porosity --print-filename
print_case header-only DEMO --no-log
print_case log-only DEMO --no-header --from 1500 --to 1800
print_case scale-240 DEMO --scale 240 --from 2000 --to 2100
print_case scale-1200 DEMO --scale 1200
print_case draft DEMO --quality draft --copies 2
print_case logo DEMO --logo BENTA --from 1000 --to 1200
print_case eight-curves DEMO8 --from 1000 --to 1500
print_case fixture Fixture
print_case fixture-core Fixture --core 1

# --- the log picture
for v in 0 700 1400 1990; do
    zel render "$WORK/wells/DEMO" --scroll $v --out "$OUT/render/demo-$v.png" >/dev/null
done
zel render "$WORK/wells/DEMO8" --scroll 100 --width 1400 --out "$OUT/render/demo8-100.png" >/dev/null
zel render "$WORK/wells/Fixture" --out "$OUT/render/fixture.png" >/dev/null
"$SCREENSHOT" "$OUT/render/editing.png" 2>>"$WORK/stderr.txt" || echo "editing_screenshot failed: $?" >>"$OUT/render/status"

# --- commands that write into wells
edit_well() { # NAME: a fresh copy of the demo well (its folder keeps the well's name)
    rm -rf "$WORK/edit/$1"
    mkdir -p "$WORK/edit/$1"
    cp -r "$WORK/wells/DEMO" "$WORK/edit/$1/DEMO"
    echo "$WORK/edit/$1/DEMO"
}
keep_edit() { # NAME DIR
    keep_well "$2" "$OUT/edits/$1"
}

STATUS=$OUT/edits/status
w=$(edit_well header)
run "$STATUS" zel header "$w" --set Company=Snapshot --set 'Cores[0].Formation=Nisku' --set AfeNumber=X-1 --set ElevKB=901.25
keep_edit header "$w"

w=$(edit_well curve)
run "$STATUS" zel curve "$w" .GAMMA --plot on --track 2 --label Gamma --units API --graph block --line dash \
    --points 5 --aggregation average --linear
run "$STATUS" zel curve "$w" .ROP --scale 0-40
run "$STATUS" zel curve "$w" .GAS --scale 0-500 --colour '#336699'
keep_edit curve "$w"

w=$(edit_well import-las)
run "$STATUS" zel create "$WORK/edit/LASWELL" --top 1600 --bottom 1700 --scale 240 --units meter --types .GAS,.ROP,.GAMMA,.TVD,.SONIC,.SP,.CNL,.FDC
run "$STATUS" zel import-las "$WORK/edit/LASWELL" "$SRC/testdata/las/v20/cwls20_ex1_unwrapped.las" --pair auto --convert-units
run "$STATUS" zel import-las "$WORK/edit/LASWELL" "$SRC/testdata/las/v30/cwls30_standard_2000_example.las" --pair auto
keep_edit import-las "$WORK/edit/LASWELL"
run "$STATUS" zel import-las "$w" "$SRC/testdata/las/v20/lasjs_A10_petrel.las" --pair auto --convert-units
keep_edit import-las-demo "$w"

w=$(edit_well import-ascii)
awk 'BEGIN { print "DEPTH GAS ROP"; for (d = 1000; d <= 1400; d += 0.37) printf "%.3f %.4f %.2f\n", d, 10 + (d % 7) * 1.005, (d % 13) - 3.005 }' >"$WORK/columns.txt"
run "$STATUS" zel import-ascii "$w" "$WORK/columns.txt" --header 1 --depth 1 --col .GAS=2,.ROP=3
keep_edit import-ascii "$w"

w=$(edit_well import-qdump)
awk 'BEGIN { for (d = 2000; d <= 2300; d += 0.5) printf "%.2f,%.3f,%.3f\n", d, (d % 11) + 0.125, (d % 17) * 2.005 }' >"$WORK/qdump.txt"
run "$STATUS" zel import-qdump "$w" "$WORK/qdump.txt"
keep_edit import-qdump "$w"

w=$(edit_well expand)
cp "$(dirname "$ZELCLI")/zel.dic" "$HOMEDIR/zel.dic"
run "$STATUS" zelh expand "$w" --from 1000 --to 4998
keep_edit expand "$w"

w=$(edit_well erase)
run "$STATUS" zel erase "$w" --from 1500 --to 1700 --fields oilstain,porosity,.GAS
keep_edit erase "$w"

w=$(edit_well crop)
run "$STATUS" zel crop "$w" --top 1200 --bottom 3000
keep_edit crop "$w"

w=$(edit_well extend)
run "$STATUS" zel extend "$w" --bottom 5500
keep_edit extend "$w"

w=$(edit_well saveas)
run "$STATUS" zelh save-as "$w" COPY
keep_edit save-as "$HOMEDIR/COPY"

w=$(edit_well xmt-from)
r=$(edit_well xmt-to)
run "$STATUS" zel erase "$r" --from 1000 --to 4998 --fields oilstain,porosity,.GAS,.ROP
printf 'snapshot-secret\nsnapshot-secret\n' | run "$STATUS" zelh xmt-send "$w" --from 2000 --to 2400 --out "$WORK/send.zip"
printf 'snapshot-secret\n' | run "$STATUS" zelh xmt-receive "$r" "$WORK/send.zip"
keep_edit xmt-receive "$r"

w=$(edit_well backup)
mkdir -p "$WORK/backups"
printf 'snapshot-secret\nsnapshot-secret\n' | run "$STATUS" zelh backup "$w" --to "$WORK/backups"
rm -rf "$HOMEDIR/DEMO"
printf 'snapshot-secret\n' | run "$STATUS" zelh restore "$WORK/backups/DEMO.zip"
keep_edit restore "$HOMEDIR/DEMO"

# Messages the commands wrote, without the folder of this run.
sed -e "s|$WORK|WORK|g" -e "s|$OUT|OUT|g" -e "s|$SRC|SRC|g" "$WORK/stderr.txt" | grep -v 'XDG_RUNTIME_DIR' >"$OUT/stderr.txt" || true
echo "$(find "$OUT" -type f | wc -l) files in $OUT"
