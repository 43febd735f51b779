#!/bin/sh
# The printed PDF read by programs nobody here wrote (poppler's pdfinfo, pdftotext, pdftoppm and
# pdfimages): page count, sizes and orientation, the texts of the header and the log body in
# order, a few pixel facts of the rendered pages, and no page drawn as one big picture.
# usage: check_pdf_readers.sh ZELCLI WORKDIR
set -eu
zelcli=$1 work=$2
for tool in pdfinfo pdftotext pdftoppm pdfimages python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (Debian package poppler-utils)"; exit 1; }
done
rm -rf "$work" && mkdir -p "$work/home/ClientLogos"
cd "$work"
fail=0
ok() { echo "ok   $1"; }
bad() { echo "FAIL $1"; fail=1; }
check() { # check DESCRIPTION COMMAND...
    d=$1; shift
    if "$@"; then ok "$d"; else bad "$d"; fi
}

# A client logo of 192 x 96 pixels (2 x 1 inch at 96 per inch), red.
python3 - "$work/home/ClientLogos/Acme.bmp" <<'EOF'
import struct, sys
w, h = 192, 96
row = bytes([0, 0, 255]) * w
data = row * h
header = b"BM" + struct.pack("<IHHI", 54 + len(data), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 3780, 3780, 0, 0)
open(sys.argv[1], "wb").write(header + info + data)
EOF

"$zelcli" demo DEMO --steps 300 >/dev/null
"$zelcli" --home "$work/home" print DEMO --out log.pdf --print-filename --client-logo acme.bmp \
    || { echo "zelcli print failed"; exit 1; }

# pdfinfo: pages, sizes, orientation, title and subject.
pdfinfo log.pdf > info.txt
pdfinfo -f 1 -l 999 log.pdf > pages.txt
pages=$(sed -n 's/^Pages: *//p' info.txt)
check "more than four pages ($pages)" [ "$pages" -gt 4 ]
check "header pages are portrait letter" grep -q "^Page    1 size: *612 x 792 pts" pages.txt
last=$(grep "^Page *$pages size" pages.txt)
check "log pages are landscape letter ($last)" sh -c "echo '$last' | grep -q '792 x 612 pts'"
check "title names the well and the range" grep -q "^Title: *PRE HZ Leduc 4-12-48-3W5 1000 to 1596 m" info.txt
check "subject names the well and the range" grep -q "^Subject: *Sample log of PRE HZ Leduc 4-12-48-3W5, 1000 to 1596 m" info.txt

# pdftotext: the header fields and the log's titles and depths, in order.
pdftotext -layout -f 1 -l 1 log.pdf header.txt
for field in "WELL NAME:" "PRE HZ Leduc 4-12-48-3W5" "COMPANY:" "Prairie Ridge Energy Ltd." "UWI:" "LICENSE:" \
             "FILE: DEMO" "K.B.:" "887.4 m" "Total Depth:"; do
    check "header text '$field'" grep -qF "$field" header.txt
done
check "no title text beside a client logo" sh -c "! grep -q 'SAMPLE LOG' header.txt"
first=$(grep -n "landscape\|792 x 612" pages.txt | head -n 1 | sed 's/^[0-9]*:Page *\([0-9]*\).*/\1/')
pdftotext -layout -f "$first" -l "$first" log.pdf body.txt
for title in "DATATRACK 1" "SLIDE/ROTATE" "DEPTH" "DATATRACK 2" "POROSITY" "GRAIN SIZE" "ROUNDNESS" "SORTING" \
             "SNEIDER"; do
    check "log title '$title'" grep -qF "$title" body.txt
done
numbers=$(grep -m 1 "1010" body.txt | grep -oE "(^| )1[0-9][0-9]0\b" | tr -d ' ' | tr '\n' ' ')
check "depth numbers rise in steps of ten ($numbers)" python3 -c "
import sys
n = [int(x) for x in '$numbers'.split()]
ok = len(n) >= 10 and all(b > a and (b - a) % 10 == 0 for a, b in zip(n, n[1:]))
sys.exit(0 if ok else 1)"

# The demo's depth texts ("-" and a number, at 1000 and 1100 m) print after the depth numbers of
# their steps, which stay.
check "a depth text on the log page" grep -qE -- "-[0-9]{3,4}\b" body.txt
check "the depth number and its depth text" sh -c "grep -m 1 '1010' body.txt | grep -qE '(^| )1100 +-1100\b'"

# pdftoppm: pixel facts of page 1 (the header) and of two following log pages.
pdftoppm -r 50 -f 1 -l 1 log.pdf p1
pdftoppm -r 50 -f "$first" -l $((first + 1)) log.pdf body
pdftoppm -r 50 -f 3 -l 3 log.pdf legend
cat > pixels.py <<'EOF'
import glob, sys

def load(path):
    data = open(path, "rb").read()
    parts = data.split(maxsplit=4)
    w, h = int(parts[1]), int(parts[2])
    return w, h, parts[4]

def pixel(img, x, y):
    w, h, px = img
    i = 3 * (y * w + x)
    return px[i], px[i + 1], px[i + 2]

def dark(p):
    return sum(p) < 200

check = sys.argv[1]
if check == "header":
    img = load(sorted(glob.glob("p1-*.ppm"))[0])
    # The first page's box bottom at 6.8132 inches runs across the sheet.
    y = round(6.8132 * 50)
    row = [dark(pixel(img, x, yy)) for x in range(5, 395) for yy in (y - 1, y, y + 1)]
    sys.exit(0 if sum(row) >= 390 * 0.9 else 1)
if check == "logo":
    img = load(sorted(glob.glob("p1-*.ppm"))[0])
    # The red client logo, 2 x 1 inch from (5.0, 0.18).
    p = pixel(img, round(6.0 * 50), round(0.68 * 50))
    sys.exit(0 if p[0] > 200 and p[1] < 60 and p[2] < 60 else 1)
if check == "track2":
    img = load(sorted(glob.glob("body-*.ppm"))[0])
    w, h, _ = img
    # The upper border of the depth track (0.15 + 1.6 inches down) is a solid line along the page.
    y = round((0.15 + 1.6) * 50)
    xs = range(round(1.6 * 50), w - 2)
    hits = sum(1 for x in xs if any(sum(pixel(img, x, yy)) < 700 for yy in (y - 1, y, y + 1)))
    sys.exit(0 if hits >= 0.95 * len(xs) else 1)
if check == "seam":
    a, b = [load(p) for p in sorted(glob.glob("body-*.ppm"))[:2]]
    # The lines along the paper leave one page at its right edge and enter the next at its left.
    rows_a = {y for y in range(a[1]) if dark(pixel(a, a[0] - 1, y))}
    rows_b = {y for y in range(b[1]) if dark(pixel(b, 0, y))}
    missing = [y for y in rows_a if not ({y - 1, y, y + 1} & rows_b)]
    sys.exit(0 if len(rows_a) > 20 and not missing else 1)
if check in ("colour", "mono"):
    img = load(sorted(glob.glob(sys.argv[2] + "-*.ppm"))[0])
    w, h, _ = img
    yellow = sum(1 for y in range(0, h, 2) for x in range(0, w, 2)
                 if pixel(img, x, y)[0] > 230 and pixel(img, x, y)[1] > 230 and pixel(img, x, y)[2] < 60)
    sys.exit(0 if (yellow > 20) == (check == "colour") else 1)
sys.exit(2)
EOF
check "the header's first box spans the sheet" python3 pixels.py header
check "the client logo is drawn at its natural size" python3 pixels.py logo
check "the depth track is bordered along the whole page" python3 pixels.py track2
check "continuous pages join without a seam" python3 pixels.py seam
check "the legend's sandstone is yellow in colour" python3 pixels.py colour legend

# Black and white: no colour left.
"$zelcli" --home "$work/home" print DEMO --out mono.pdf --mono --to 1100 >/dev/null
pdftoppm -r 50 -f 3 -l 3 mono.pdf mono
check "black and white has no yellow" python3 pixels.py mono mono

# pdfimages: the pages are vectors; the only picture is the logo.
pdfimages -list log.pdf > images.txt
images=$(tail -n +3 images.txt | wc -l)
check "one picture in the whole document ($images)" [ "$images" -eq 1 ]
check "the picture is the logo, not a page" sh -c "tail -n +3 images.txt | awk '{ if (\$4 > 400 || \$5 > 400) exit 1 }'"

# The title beside the logo ends inside the first page's box (7.99 inches = 575.28 points).
pdftotext -bbox -f 1 -l 1 mono.pdf mono-words.html
check "the title ends inside its box" python3 -c "
import re, sys
m = re.search(r'xMax=\"([0-9.]+)\"[^>]*>REZUDODEVU<', open('mono-words.html').read())
sys.exit(0 if m and float(m.group(1)) <= 575.28 else 1)"

# Cut sheets: pages end short of the margins, so the same log takes more pages.
"$zelcli" print DEMO --out cut.pdf --cut-sheet >/dev/null
cut=$(pdfinfo cut.pdf | sed -n 's/^Pages: *//p')
check "cut sheets take more pages ($cut > $pages)" [ "$cut" -gt "$pages" ]
# Their 0.25-inch margins leave 8 inches across: the tracks move up, and the last border of the
# tracks (7.9375 inches below the first) is on paper, inside the printable part.
pdfinfo -f 1 -l 999 cut.pdf > cut-pages.txt
cutfirst=$(grep -n "792 x 612" cut-pages.txt | head -n 1 | sed 's/^[0-9]*:Page *\([0-9]*\).*/\1/')
# At 200 per inch, rows 1600 to 1649 from 2 inches along: the border lies at 0.25 + 0.05 + 7.9375
# inches, row 1647.5, where without the move it would lie beyond the printable 8.25 inches.
pdftoppm -r 200 -x 400 -y 1600 -W 1600 -H 50 -f "$cutfirst" -l "$cutfirst" cut.pdf cutbody
check "the tracks' last border is printed on cut sheets" python3 - <<'PY'
import glob, sys
data = open(sorted(glob.glob("cutbody-*.ppm"))[0], "rb").read()
parts = data.split(maxsplit=4)
w, h, px = int(parts[1]), int(parts[2]), parts[4]
def dark(x, y):
    i = 3 * (y * w + x)
    return px[i] + px[i + 1] + px[i + 2] < 300
solid = [y for y in range(h) if sum(dark(x, y) for x in range(w)) > 0.9 * w]
sys.exit(0 if any(45 <= y <= 49 for y in solid) else 1)
PY

# Only printed pages count, and a PDF file gets no blank sheets: the header alone is its four
# pages, and a short log one page, each ending with a page that has something on it.
"$zelcli" print DEMO --out head.pdf --no-log >/dev/null
"$zelcli" print DEMO --out short.pdf --no-header --to 1020 >/dev/null
for f in head short; do
    n=$(pdfinfo $f.pdf | sed -n 's/^Pages: *//p')
    pdftotext -f "$n" -l "$n" $f.pdf $f-last.txt
    check "$f.pdf: its last page ($n) is not blank" grep -q "[A-Za-z0-9]" $f-last.txt
done
check "the header alone is four pages" [ "$(pdfinfo head.pdf | sed -n 's/^Pages: *//p')" -eq 4 ]
check "a short log is one page" [ "$(pdfinfo short.pdf | sed -n 's/^Pages: *//p')" -eq 1 ]

# Progress on the error stream when it is a terminal, and none in a file.
check "progress on a terminal" python3 - "$zelcli" <<'PY'
import os, subprocess, sys
master, slave = os.openpty()
proc = subprocess.Popen([sys.argv[1], "print", "DEMO", "--out", "tty.pdf", "--no-header"],
                        stdout=subprocess.DEVNULL, stderr=slave)
os.close(slave)
out = b""
while True:
    try:
        chunk = os.read(master, 4096)
    except OSError:
        break
    if not chunk:
        break
    out += chunk
proc.wait()
text = out.decode(errors="replace")
sys.exit(0 if proc.returncode == 0 and "zelcli print: 50%" in text and "zelcli print: 100%" in text else 1)
PY
"$zelcli" print DEMO --out file.pdf --no-header 2> progress.txt
check "no progress in a file" sh -c "! grep -q '%' progress.txt"
# A4 is narrower than the header's 8.45 inches and lower than the log's 8.5: both parts refuse it.
if "$zelcli" print DEMO --out a4.pdf --paper a4 2> a4.txt; then bad "A4 is refused"; else ok "A4 is refused"; fi
check "the header's paper message" grep -q "paper width should be 8 inches or greater" a4.txt
check "the log's paper message" grep -q "Please select 8.5 wide paper" a4.txt
check "nothing is written for a refused job" [ ! -e a4.pdf ]

[ $fail = 0 ] && echo "PDF reader checks passed"
exit $fail
