#!/usr/bin/env python3
"""The depths of the steps whose content differs between two copies of a well folder: the step's
depth record, any of its curve samples, or the text records its record links to (in each copy,
the texts that copy links to). Read straight from the files, independently of the program, so
that it can judge what the office database says changed.

usage: changed_steps.py OLD_WELL_DIR NEW_WELL_DIR    (one depth a line, two decimals)
"""
import os
import struct
import sys

STEPS = {("meter", 240): 1, ("meter", 600): 2, ("meter", 1200): 5,
         ("feet", 240): 2, ("feet", 600): 5, ("feet", 1200): 10}


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return b""


def well(folder):
    base = os.path.basename(os.path.normpath(folder))
    data = os.path.join(folder, base + ".well")
    header = read(os.path.join(folder, base + ".hdr"))
    top, bottom = struct.unpack_from("<ff", header, 2158)
    scale = struct.unpack_from("<h", header, 2166)[0]
    units = header[2168:2173].decode("latin-1").strip(" \0")
    step = STEPS.get((units, scale), 1)
    n = int((bottom - top) / step + 1e-4) + 1
    types = read(data + ".LogTypes").decode("latin-1").replace("\r", "").split("\n")[:8]
    curves = {t.strip(): read(data + t.strip()) for t in types if t.strip()}
    return {"top": top, "step": step, "n": n, "data": read(data), "curves": curves,
            "ltxt": read(data + ".ltxt"), "etxt": read(data + ".etxt")}


def piece(b, k, size):
    return b[k * size:(k + 1) * size]


def step_content(w, k):
    record = piece(w["data"], k, 56)
    full = record + b"\0" * (56 - len(record))
    litho = struct.unpack_from("<h", full, 8)[0]
    eng = struct.unpack_from("<4h", full, 10)
    texts = [piece(w["ltxt"], litho - 1, 532) if litho > 0 else b""]
    texts += [piece(w["etxt"], e - 1, 92) if e > 0 else b"" for e in eng]
    samples = {name: piece(b, k, 40) for name, b in w["curves"].items()}
    return record, texts, samples


def main():
    old, new = well(sys.argv[1]), well(sys.argv[2])
    assert old["top"] == new["top"] and old["step"] == new["step"] and old["n"] == new["n"]
    for k in range(new["n"]):
        if step_content(old, k) != step_content(new, k):
            print("%.2f" % (new["top"] + k * new["step"]))


main()
