#!/usr/bin/env python3
"""Facts of a well read straight from its files, to check the office queries against.

usage: well_facts.py WELL_DIR oilstain                 steps with oil stain
       well_facts.py WELL_DIR maxgas                   the largest gas sample (-999.25 is none)
       well_facts.py WELL_DIR descriptions FROM TO     steps between the depths with a description
"""
import os
import struct
import sys

STEPS = {("meter", 240): 1, ("meter", 600): 2, ("meter", 1200): 5,
         ("feet", 240): 2, ("feet", 600): 5, ("feet", 1200): 10}


def read(path):
    with open(path, "rb") as f:
        return f.read()


folder, what = sys.argv[1], sys.argv[2]
base = os.path.basename(os.path.normpath(folder))
data = os.path.join(folder, base + ".well")
header = read(os.path.join(folder, base + ".hdr"))
top, bottom = struct.unpack_from("<ff", header, 2158)
step = STEPS.get((header[2168:2173].decode("latin-1").strip(" \0"), struct.unpack_from("<h", header, 2166)[0]), 1)
n = int((bottom - top) / step + 1e-4) + 1
records = read(data)
records += b"\0" * max(0, n * 56 - len(records))

if what == "oilstain":
    print(sum(1 for k in range(n) if records[k * 56 + 18] > 0))
elif what == "maxgas":
    gas = read(data + ".GAS")
    values = [v for (v,) in struct.iter_unpack("<f", gas[:n * 40]) if v != -999.25]
    print("%.3f" % max(values))
elif what == "descriptions":
    lo, hi = float(sys.argv[3]), float(sys.argv[4])
    texts = read(data + ".ltxt")
    count = 0
    for k in range(n):
        depth = top + k * step
        m = struct.unpack_from("<h", records, k * 56 + 8)[0]
        if lo - 1e-6 <= depth <= hi + 1e-6 and m > 0 and len(texts) >= m * 532:
            if struct.unpack_from("<h", texts, (m - 1) * 532)[0] == -1:
                count += 1
    print(count)
