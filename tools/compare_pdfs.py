#!/usr/bin/env python3
"""Compares the printed PDFs of two builds, file by file (the same names in both folders).

For each file:
  - text and geometry of the words: `pdftotext -bbox` of both must be byte-identical;
  - the pages: rasterised with `pdftoppm -r 100` (or --dpi), compared pixel by pixel. A page is
    identical, or differs; a differing page is reported with the number of pixels that differ,
    the largest difference in one colour channel, and the number of pixels differing by more
    than --noise levels (anti-aliasing noise of a line drawn another way stays small; a missing
    or moved stroke does not).

The exit status is 0 when every text is identical and no page has a pixel beyond the noise
level, 1 otherwise. Needs poppler-utils.

usage: compare_pdfs.py BEFORE_DIR AFTER_DIR [--dpi 100] [--noise 64] [--max-noisy-pixels 0]
"""
import argparse
import os
import subprocess
import sys
import tempfile


def bbox_text(pdf):
    return subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True).stdout


def read_ppm(path):
    """Width, height and RGB bytes of a binary PPM (P6, maxval 255) as pdftoppm writes it."""
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at : at + 1].isspace():
            at += 1
        if data[at : at + 1] == b"#":
            at = data.index(b"\n", at) + 1
            continue
        end = at
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError(f"{path}: not an 8-bit P6 picture")
    return int(fields[1]), int(fields[2]), data[at + 1 :]


def rasterise(pdf, folder, dpi):
    subprocess.run(["pdftoppm", "-r", str(dpi), pdf, os.path.join(folder, "p")], check=True)
    return sorted(os.listdir(folder))


def compare_page(a_path, b_path, noise):
    """(differing pixels, largest channel difference, pixels beyond noise), or None for a size change."""
    wa, ha, a = read_ppm(a_path)
    wb, hb, b = read_ppm(b_path)
    if (wa, ha) != (wb, hb):
        return None
    if a == b:
        return 0, 0, 0
    row = wa * 3
    differing = largest = beyond = 0
    for y in range(ha):
        ra, rb = a[y * row : (y + 1) * row], b[y * row : (y + 1) * row]
        if ra == rb:
            continue
        for x in range(0, row, 3):
            d = max(abs(ra[x] - rb[x]), abs(ra[x + 1] - rb[x + 1]), abs(ra[x + 2] - rb[x + 2]))
            if d:
                differing += 1
                largest = max(largest, d)
                if d > noise:
                    beyond += 1
    return differing, largest, beyond


def compare_file(before, after, args):
    ok = True
    name = os.path.basename(before)
    same_text = bbox_text(before) == bbox_text(after)
    print(f"{name}: pdftotext -bbox {'identical' if same_text else 'DIFFERS'}")
    ok &= same_text
    with tempfile.TemporaryDirectory() as ta, tempfile.TemporaryDirectory() as tb:
        pa, pb = rasterise(before, ta, args.dpi), rasterise(after, tb, args.dpi)
        if len(pa) != len(pb):
            print(f"{name}: {len(pa)} pages before, {len(pb)} after")
            return False
        identical = 0
        for page, (fa, fb) in enumerate(zip(pa, pb), start=1):
            r = compare_page(os.path.join(ta, fa), os.path.join(tb, fb), args.noise)
            if r is None:
                print(f"{name} page {page}: page size differs")
                ok = False
            elif r[0] == 0:
                identical += 1
            else:
                differing, largest, beyond = r
                print(
                    f"{name} page {page}: {differing} pixels differ, largest difference {largest}, "
                    f"{beyond} beyond {args.noise}"
                )
                ok &= beyond <= args.max_noisy_pixels
        print(f"{name}: {identical} of {len(pa)} pages identical at {args.dpi} dpi")
    return ok


def main():
    p = argparse.ArgumentParser(description="Compare the PDFs of two folders: text boxes and rasterised pages.")
    p.add_argument("before")
    p.add_argument("after")
    p.add_argument("--dpi", type=int, default=100)
    p.add_argument("--noise", type=int, default=64, help="channel difference still taken as anti-aliasing noise")
    p.add_argument("--max-noisy-pixels", type=int, default=0, help="pixels a page may have beyond the noise")
    args = p.parse_args()
    names = sorted(n for n in os.listdir(args.before) if n.lower().endswith(".pdf"))
    if not names:
        print(f"no PDF files in {args.before}")
        return 1
    ok = True
    for n in names:
        other = os.path.join(args.after, n)
        if not os.path.exists(other):
            print(f"{n}: missing in {args.after}")
            ok = False
            continue
        ok &= compare_file(os.path.join(args.before, n), other, args)
    print("all compared files match" if ok else "some files differ")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
