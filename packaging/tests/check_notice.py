#!/usr/bin/env python3
"""Checks that NOTICE names every repository the test data come from, with its licence.

Each folder of testdata/ has a README whose table gives, per file, "Source (repo : path)" and
"Licence". A file added there from a new repository, or under another licence, must show up in
NOTICE as a line naming the repository and the licence.

    check_notice.py SOURCE_DIR
"""
import pathlib
import sys


def provenance(readme):
    """(repository, licence) of every file listed in a provenance table."""
    columns = None
    for line in readme.read_text(encoding="utf-8").splitlines():
        if not line.startswith("|"):
            columns = None
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if columns is None:
            columns = cells
            continue
        if set("".join(cells)) <= set("-: "):
            continue
        row = dict(zip(columns, cells))
        source = row.get("Source (repo : path)")
        if source is not None:
            yield source.split(" : ")[0].strip(), row["Licence"]


def main():
    src = pathlib.Path(sys.argv[1])
    notice_lines = (src / "NOTICE").read_text(encoding="utf-8").splitlines()
    seen, missing = set(), []
    for readme in sorted((src / "testdata").rglob("README.md")):
        for repo, licence in provenance(readme):
            seen.add(repo)
            if not any(repo in line and licence in line for line in notice_lines):
                missing.append(f"{repo} ({licence}), from {readme.relative_to(src)}")
    if not seen:
        print("no provenance table found under testdata/")
        return 1
    for m in sorted(set(missing)):
        print(f"NOTICE does not list {m}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
