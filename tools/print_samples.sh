#!/bin/sh
# Prints the demo well (and a core log made from it) with a spread of option sets into OUTDIR,
# one PDF per set, for comparing the printed output of two builds with compare_pdfs.sh:
#   tools/print_samples.sh OLD/zelcli /somewhere/before
#   tools/print_samples.sh NEW/zelcli /somewhere/after
#   tools/compare_pdfs.sh /somewhere/before /somewhere/after
# usage: print_samples.sh ZELCLI OUTDIR [STEPS]
set -eu
zelcli=$1 out=$2 steps=${3:-2000}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/ClientLogos"

# A client logo of 192 x 96 pixels, red, so that one set carries a picture.
python3 - "$work/home/ClientLogos/Acme.bmp" <<'PY'
import struct, sys
w, h = 192, 96
data = bytes([0, 0, 255]) * w * h
header = b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 3780, 3780, 0, 0)
open(sys.argv[1], "wb").write(header + info + data)
PY

"$zelcli" --home "$work/home" demo "$work/DEMO" --steps "$steps" --quiet
# A core log: the well's own data under the core's names (a core step is shorter, so the core
# covers the top of the well).
for f in "$work"/DEMO/DEMO.well*; do
    cp "$f" "$work/DEMO/DEMO.core1${f#"$work"/DEMO/DEMO.well}"
done
cp "$work/DEMO/DEMO.hdr" "$work/DEMO/DEMO.hdrc1"

print() { # print NAME OPTIONS...
    name=$1; shift
    "$zelcli" --home "$work/home" print "$work/DEMO" --out "$out/$name.pdf" --replace --quiet "$@"
}
print default
print mono --mono
print cut-sheet --cut-sheet
print continuous --continuous
print no-header --no-header
print header-only --no-log
print high --quality high
print mono-cut-high --mono --cut-sheet --quality high --no-header
print legal-scale240 --paper legal --scale 240 --low-porosity
print scale1200 --scale 1200 --to 3000
print scale48 --scale 48 --from 1200 --to 1260
print logo --client-logo acme.bmp --print-filename --from 1000 --to 1500
print core --core 1
print core-mono --core 1 --mono --cut-sheet
ls "$out"
