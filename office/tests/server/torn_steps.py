#!/usr/bin/env python3
"""Judges the office database after a publish was cut short, from three dumps of its Steps and
CurveSamples tables: before the publish (old), after the cut (mid) and after the publish that
finished the work (new). Every step must be whole: its hash that of the old or of the new
version, and its samples exactly that version's samples.

usage: torn_steps.py DUMP_DIR    (old.steps, mid.steps, new.steps, old.samples, mid.samples,
                                  new.samples: "Depth<TAB>hash" and "Depth<TAB>Curve<TAB>bytes")
prints: "changed C renewed R torn T"
"""
import collections
import os
import sys


def steps(path):
    with open(path) as f:
        return dict(line.rstrip("\n").split("\t")[:2] for line in f if line.strip())


def samples(path):
    by_depth = collections.defaultdict(list)
    with open(path) as f:
        for line in f:
            if line.strip():
                depth, rest = line.rstrip("\n").split("\t", 1)
                by_depth[depth].append(rest)
    return by_depth


d = sys.argv[1]
old, mid, new = (steps(os.path.join(d, n + ".steps")) for n in ("old", "mid", "new"))
old_s, mid_s, new_s = (samples(os.path.join(d, n + ".samples")) for n in ("old", "mid", "new"))
changed = sum(1 for k in new if old.get(k) != new[k])
renewed = torn = 0
for depth, h in mid.items():
    if h == new.get(depth) and mid_s[depth] == new_s[depth]:
        renewed += old.get(depth) != h
    elif h == old.get(depth) and mid_s[depth] == old_s[depth]:
        pass
    else:
        torn += 1
        print("torn step at", depth, file=sys.stderr)
if set(mid) != set(new):
    torn += 1
    print("the steps held differ from the well's", file=sys.stderr)
print("changed %d renewed %d torn %d" % (changed, renewed, torn))
