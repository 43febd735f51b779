#!/usr/bin/env python3
"""Keeps the windows out of the domain, as a reviewer would.

Reads the build's list of libraries (written by CMake at generate time, one line per target:
name, kind, link libraries, sources, source folder) and fails when
  - a domain library links a window library (*_ui) or Qt Widgets / Qt PrintSupport, directly or
    through the libraries it links;
  - a source of a domain library includes, directly or through the project's own headers, a
    header of Qt Widgets or Qt PrintSupport;
  - a program that must stay a console program (zelcli) reaches Qt Widgets through its links.

With --floors it checks the order of the floors written in tools/floors.txt, and fails when
  - a file includes a header of a floor above its own, or of another folder on its own floor;
  - a library links a library of a floor above, or of another folder on its own floor;
  - a file forward-declares a class that only a floor above (or a neighbour) defines: the name
    of an upper floor, spelt out where it does not belong;
  - folders include or link each other in a circle;
  - a folder holding C++ sources has no floor.
Tests (tests/ folders) are not read for the floors.

usage: check_layers.py TARGETS_FILE SOURCE_DIR QT_INCLUDE_DIR
       check_layers.py --floors FLOORS_FILE TARGETS_FILE SOURCE_DIR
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
                "source_dir": source_dir,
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


# --- the order of the floors

LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
# A declaration at namespace scope starts its line (members are indented).
FORWARD = re.compile(r"^(?:class|struct)\s+(\w+)\s*;", re.M)
DEFINITION = re.compile(r"^\s*(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?(?::[^;{]*)?\{", re.M)


def read_floors(path):
    """Folder -> floor number (0 is the ground), from one floor a line."""
    floors = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            number = len(set(floors.values()))
            for folder in line:
                floors[folder] = number
    return floors


def sources_by_folder(source_dir):
    """Top-level folder -> its C++ files (paths from SOURCE_DIR), tests/ folders left out."""
    found = {}
    for top in sorted(os.listdir(source_dir)):
        base = os.path.join(source_dir, top)
        if top.startswith(".") or not os.path.isdir(base) or os.path.exists(os.path.join(base, "CMakeCache.txt")):
            continue
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = sorted(d for d in dirnames if d not in ("tests", "node_modules") and not d.startswith("."))
            for name in sorted(filenames):
                if name.endswith((".cpp", ".h")):
                    found.setdefault(top, []).append(os.path.relpath(os.path.join(dirpath, name), source_dir))
    return found


def folder_of(path):
    return path.replace(os.sep, "/").split("/", 1)[0]


def check_floors(floors, targets, source_dir):
    problems = []
    files = sources_by_folder(source_dir)
    for folder in sorted(files):
        if folder not in floors:
            problems.append(f"{folder}/ holds C++ sources but has no floor in the floors file")

    def wrong_way(a, b):
        """Why folder a may not lean on folder b, or None when it may."""
        if a == b or a not in floors or b not in floors:
            return None
        if floors[b] > floors[a]:
            return "runs up"
        if floors[b] == floors[a]:
            return "runs sideways"
        return None

    arrows = {}  # folder -> folders it includes or links, for the circles
    texts = {}
    for folder, paths in files.items():
        for path in paths:
            texts[path] = open(os.path.join(source_dir, path), encoding="utf-8", errors="replace").read()
            for name in LOCAL_INCLUDE.findall(texts[path]):
                if "/" not in name or not os.path.isfile(os.path.join(source_dir, name)):
                    continue
                target = folder_of(name)
                if target != folder:
                    arrows.setdefault(folder, set()).add(target)
                why = wrong_way(folder, target)
                if why:
                    problems.append(f"{path} includes {name}: {why} from {folder}/ to {target}/")

    # Links: a library's folder is its SOURCE_DIR's first part; libraries of the root (the
    # umbrella targets) stand above every floor.
    folder_of_target = {}
    for name, t in targets.items():
        rel = os.path.relpath(t.get("source_dir", source_dir), source_dir)
        if rel != ".":
            folder_of_target[name] = folder_of(rel)
    for name, t in sorted(targets.items()):
        folder = folder_of_target.get(name)
        if folder is None:
            continue
        for link in t["links"]:
            link = re.sub(r"^\$<LINK_ONLY:(.*)>$", r"\1", link)
            target = folder_of_target.get(link)
            if target is None:
                continue
            if target != folder:
                arrows.setdefault(folder, set()).add(target)
            why = wrong_way(folder, target)
            if why:
                problems.append(f"{name} links {link}: {why} from {folder}/ to {target}/")

    # Forward declarations of a class that only a higher (or neighbouring) folder defines.
    defined = {}
    for path, text in texts.items():
        for name in DEFINITION.findall(text):
            defined.setdefault(name, set()).add(folder_of(path))
    for path, text in sorted(texts.items()):
        folder = folder_of(path)
        for name in FORWARD.findall(text):
            homes = defined.get(name)
            if not homes or folder in homes:
                continue
            if all(wrong_way(folder, home) for home in homes):
                home = sorted(homes)[0]
                problems.append(f"{path} forward-declares {name} of {home}/: {wrong_way(folder, home)}")

    for circle in circles(arrows):
        problems.append("folders in a circle: " + " -> ".join(circle + [circle[0]]))
    return problems


def circles(arrows):
    """Each group of folders that reach one another, as one circle (Tarjan's strongly connected parts)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(arrows.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    for v in sorted(arrows):
        if v not in index:
            visit(v)
    return found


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
    failed = self_test_floors()
    if failed:
        print(failed)
        return 1
    print("self-test passed")
    return 0


def self_test_floors():
    """The floor check must find each kind of arrow the wrong way, and pass the right ways."""
    with tempfile.TemporaryDirectory() as d:
        src = os.path.join(d, "src")
        tree = {
            "ground/Base.h": "struct Base {};\n",
            "ground/Uses.h": "#include <vector>\n",
            "middle/Good.cpp": '#include "ground/Base.h"\n#include "middle/Good.h"\n',
            "middle/Good.h": "class Base;\n",
            "middle/Climbs.cpp": '#include "top/Top.h"\n',
            "middle/Names.h": "class Top;\n",
            "middle/tests/ReachesUp.cpp": '#include "top/Top.h"\n',
            "beside/Leans.cpp": '#include "middle/Good.h"\n',
            "top/Top.h": "class Top : public Base {\n};\n",
            "loop/One.h": '#include "pool/Two.h"\n',
            "pool/Two.h": '#include "loop/One.h"\n',
            "stray/Lost.cpp": '#include "ground/Base.h"\n',
        }
        for path, text in tree.items():
            os.makedirs(os.path.dirname(os.path.join(src, path)), exist_ok=True)
            with open(os.path.join(src, path), "w") as f:
                f.write(text)
        floors_file = os.path.join(d, "floors.txt")
        with open(floors_file, "w") as f:
            f.write("# comment\nground\nmiddle beside\ntop\nloop\npool\n")
        targets = {
            "zel_ground": {"links": [], "source_dir": os.path.join(src, "ground")},
            "zel_middle": {"links": ["zel_ground", "Qt6::Core"], "source_dir": os.path.join(src, "middle")},
            "zel_ground_up": {"links": ["$<LINK_ONLY:zel_top>"], "source_dir": os.path.join(src, "ground")},
            "zel_top": {"links": ["zel_middle"], "source_dir": os.path.join(src, "top")},
            "zel_all": {"links": ["zel_top"], "source_dir": src},
        }
        problems = check_floors(read_floors(floors_file), targets, src)
        text = "\n".join(problems)
        expected = [
            "middle/Climbs.cpp includes top/Top.h: runs up from middle/ to top/",
            "beside/Leans.cpp includes middle/Good.h: runs sideways from beside/ to middle/",
            "zel_ground_up links zel_top: runs up from ground/ to top/",
            "middle/Names.h forward-declares Top of top/: runs up",
            "loop/One.h includes pool/Two.h: runs up",
            "folders in a circle: loop -> pool -> loop",
            "folders in a circle: ground -> middle -> top -> ground",
            "stray/ holds C++ sources but has no floor",
        ]
        missing = [e for e in expected if e not in text]
        wrongly = [w for w in ("middle/Good.cpp", "middle/Good.h forward", "ReachesUp", "zel_middle links",
                               "zel_top links", "zel_all", "Uses.h") if w in text]
        if missing or wrongly or len(problems) != len(expected):
            return ("floor self-test failed:\n" + text + "\nmissing: " + ", ".join(missing) +
                    "\nreported wrongly: " + ", ".join(wrongly))
    return None


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) == 5 and argv[1] == "--floors":
        problems = check_floors(read_floors(argv[2]), read_targets(argv[3]), argv[4])
        for p in problems:
            print(p)
        if problems:
            print(f"{len(problems)} floor violation(s)")
            return 1
        print("every include and link runs down the floors, and no folders form a circle")
        return 0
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
