#!/usr/bin/env python3
"""Keeps the windows out of the domain, as a reviewer would.

Reads the build's list of libraries (written by CMake at generate time, one line per target:
name, kind, link libraries, sources, source folder) and fails when
  - a domain library links a window library (*_ui) or Qt Widgets / Qt PrintSupport, directly or
    through the libraries it links;
  - a source of a domain library includes, directly or through the project's own headers, a
    header of Qt Widgets or Qt PrintSupport;
  - a program that must stay a console program (zelcli) reaches Qt Widgets through its links.

usage: check_layers.py TARGETS_FILE SOURCE_DIR QT_INCLUDE_DIR
       check_layers.py --self-test
"""
import os
import re
import sys
import tempfile

FORBIDDEN_LINKS = re.compile(r"(_ui$|Qt6::Widgets|Qt6::PrintSupport|Qt6Widgets|Qt6PrintSupport)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def read_targets(path):
    targets = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            name, kind, links, sources, source_dir = line.split("|")
            targets[name] = {
                "kind": kind,
                "links": [l for l in links.split(";") if l],
                "sources": [os.path.join(source_dir, s) for s in sources.split(";") if s],
            }
    return targets


def reach(targets, name, seen=None):
    """Every library a target links, directly or through project libraries."""
    seen = set() if seen is None else seen
    for link in targets.get(name, {}).get("links", []):
        link = re.sub(r"^\$<LINK_ONLY:(.*)>$", r"\1", link)
        if link.startswith("::@") or link in seen:  # CMake's markers of a link made in another folder
            continue
        seen.add(link)
        reach(targets, link, seen)
    return seen


def widget_header(name, qt_dirs):
    if name.startswith(("QtWidgets/", "QtPrintSupport/")):
        return True
    return any(os.path.exists(os.path.join(d, name)) for d in qt_dirs)


def includes_of(path, source_dir, qt_dirs, seen, chain, problems):
    if path in seen:
        return
    seen.add(path)
    try:
        text = open(path, encoding="utf-8", errors="replace").read()
    except OSError:
        return
    for kind, name in INCLUDE.findall(text):
        if kind == "<":
            if widget_header(name, qt_dirs):
                problems.append(" -> ".join(chain + [os.path.relpath(path, source_dir), "<" + name + ">"]))
            continue
        for base in (source_dir, os.path.dirname(path)):
            candidate = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(candidate):
                includes_of(candidate, source_dir, qt_dirs, seen, chain + [os.path.relpath(path, source_dir)],
                            problems)
                break


def check(targets, source_dir, qt_include_dir):
    qt_dirs = [os.path.join(qt_include_dir, "QtWidgets"), os.path.join(qt_include_dir, "QtPrintSupport")]
    problems = []
    for name, t in sorted(targets.items()):
        if t["kind"] not in ("domain", "console"):
            continue
        bad = sorted(l for l in reach(targets, name) if FORBIDDEN_LINKS.search(l))
        if bad:
            problems.append(f"{name} ({t['kind']}) links {', '.join(bad)}")
        if t["kind"] != "domain":
            continue
        found = []
        for src in t["sources"]:
            path = src if os.path.isabs(src) else os.path.join(source_dir, src)
            includes_of(os.path.normpath(path), source_dir, qt_dirs, set(), [], found)
        for f in sorted(set(found)):
            problems.append(f"{name} includes a window header: {f}")
    return problems


def self_test():
    """The checker must find what it is there to find."""
    with tempfile.TemporaryDirectory() as d:
        os.makedirs(os.path.join(d, "qt", "QtWidgets"))
        open(os.path.join(d, "qt", "QtWidgets", "QDialog"), "w").close()
        os.makedirs(os.path.join(d, "src", "area"))
        with open(os.path.join(d, "src", "area", "Clean.cpp"), "w") as f:
            f.write('#include "area/Helper.h"\n#include <vector>\n')
        with open(os.path.join(d, "src", "area", "Helper.h"), "w") as f:
            f.write("#include <string>\n")
        with open(os.path.join(d, "src", "area", "Dirty.cpp"), "w") as f:
            f.write('#include "area/Leaky.h"\n')
        with open(os.path.join(d, "src", "area", "Leaky.h"), "w") as f:
            f.write("#include <QDialog>\n")
        targets = {
            "zel_clean": {"kind": "domain", "links": ["zel_base"], "sources": ["area/Clean.cpp"]},
            "zel_base": {"kind": "domain", "links": [], "sources": []},
            "zel_dirty": {"kind": "domain", "links": [], "sources": ["area/Dirty.cpp"]},
            "zel_linky": {"kind": "domain", "links": ["zel_middle"], "sources": []},
            "zel_middle": {"kind": "domain", "links": ["$<LINK_ONLY:zel_view_ui>"], "sources": []},
            "zel_view_ui": {"kind": "ui", "links": ["Qt6::Widgets"], "sources": []},
            "zelcli": {"kind": "console", "links": ["zel_view_ui"], "sources": []},
        }
        problems = check(targets, os.path.join(d, "src"), os.path.join(d, "qt"))
        text = "\n".join(problems)
        expected = ["zel_dirty includes a window header", "zel_linky (domain) links", "zel_middle (domain) links",
                    "zelcli (console) links"]
        missing = [e for e in expected if e not in text]
        if missing or "zel_clean" in text or "zel_base" in text:
            print("self-test failed:\n" + text + "\nmissing: " + ", ".join(missing))
            return 1
    print("self-test passed")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 4:
        print(__doc__)
        return 2
    problems = check(read_targets(argv[1]), argv[2], argv[3])
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} layer violation(s)")
        return 1
    print("the domain libraries link and include no window code")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
