#!/usr/bin/env python3
"""Builds the Debian package from a built tree and checks it as a user's machine meets it.

    check_package.py BUILD_DIR SOURCE_DIR VERSION APP_ID

- CPack makes the package into a scratch folder; its control data carry the computed library
  dependencies and a section; lintian finds no error, and every warning it gives is explained in
  the README.
- The package unpacked with dpkg -x into a scratch root (not /usr, so the tree must find its files
  relative to itself): zelcli --version, demo, print and render run with a fresh HOME, write
  nothing outside that HOME (every file-changing system call is traced), and seed the user's data
  folder from the shipped defaults.
- The desktop entries, the metainfo, the MIME type and the icons pass the freedesktop tools.
"""
import os
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile

BUILD, SOURCE, VERSION, APP_ID = sys.argv[1:5]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print(f"FAIL: {what}")
    return ok


def run(cmd, **kw):
    return subprocess.run(cmd, capture_output=True, text=True, **kw)


def make_package(work):
    out = work / "out"
    r = run(["cpack", "--config", f"{BUILD}/CPackConfig.cmake", "-B", str(out)], timeout=400)
    deb = out / f"zel_{VERSION}_amd64.deb"
    if not check(r.returncode == 0 and deb.is_file(), f"cpack makes {deb.name}"):
        print(r.stdout[-4000:], r.stderr[-4000:])
        sys.exit(1)
    return deb


def check_control(deb):
    fields = run(["dpkg-deb", "-f", str(deb)]).stdout
    depends = re.search(r"^Depends: (.*)$", fields, re.M)
    depends = depends.group(1) if depends else ""
    for lib in ("libqt6widgets6", "libqt6core6", "libzip4", "libcups2", "libc6", "fonts-liberation2"):
        check(re.search(rf"(^|, ){lib}\b", depends), f"Depends names {lib}: {depends}")
    check(re.search(r"^Section: science$", fields, re.M), "Section: science")
    check(re.search(r"^Description: \S", fields, re.M), "a description")
    listing = run(["dpkg-deb", "-c", str(deb)]).stdout.splitlines()
    outside = [l for l in listing if not re.search(r" \./(usr/.*)?$", l)]
    check(not outside, f"every file under /usr: {outside[:5]}")


def check_lintian(deb):
    r = run(["lintian", "--no-tag-display-limit", str(deb)], timeout=400)
    lines = [l for l in r.stdout.splitlines() if re.match(r"^[EW]: ", l)]
    readme = pathlib.Path(SOURCE, "README.md").read_text(encoding="utf-8")
    explained = readme[readme.find("## Install"):]
    for line in lines:
        tag = line.split(": ", 2)[2].split()[0] if line.count(": ") >= 2 else line
        if line.startswith("E:"):
            check(False, f"lintian error: {line}")
        else:
            check(f"`{tag}`" in explained, f"lintian warning explained in the README's Install section: {line}")
    check(r.returncode in (0, 1), f"lintian ran: {r.stderr[-500:]}")


def changed_paths(trace, cwd):
    """Paths that traced system calls created, wrote, renamed, removed or changed.

    A call whose end strace logged apart (<unfinished ...>) counts whatever its result; relative
    paths are taken from the descriptor strace names (-y) or the current folder (chdir followed).
    """
    call_re = re.compile(r"^\d+\s+(?P<call>\w+)\((?P<args>.*?)(\)\s+=\s+(?P<ret>-?\d+).*|\s*<unfinished \.\.\.>)$")
    paths = []
    for line in trace.splitlines():
        m = call_re.match(line)
        if not m or (m.group("ret") or "0").startswith("-"):
            continue
        call, args = m.group("call"), m.group("args")
        if call in ("open", "openat") and not re.search(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC", args):
            continue
        base = cwd
        named = []
        for token in re.finditer(r'(?P<fd>(?:\d+|AT_FDCWD)<(?P<fdpath>[^>]*)>)|"(?P<path>[^"]*)"', args):
            if token.group("fd"):
                base = token.group("fdpath")
                continue
            named.append(os.path.normpath(os.path.join(base, token.group("path"))))
        if call == "chdir":
            cwd = named[0] if named else cwd
            continue
        # futimens, fchmod and the like name only a descriptor.
        paths.extend((call, p) for p in (named or ([base] if base != cwd else [])))
    return paths


def run_programs(root, home):
    bin_dir = root / "usr" / "bin"
    # A login session has a runtime folder of its own (/run/user/UID); without one Qt would make
    # /tmp/runtime-USER, which is the session's business and not the program's.
    runtime = home / ".runtime"
    runtime.mkdir(mode=0o700)
    env = {"HOME": str(home), "PATH": "/usr/bin:/bin", "LANG": "C.UTF-8", "XDG_RUNTIME_DIR": str(runtime)}
    trace = home.parent / "trace"
    outputs = {}
    commands = [
        ("version", ["--version"]),
        ("demo", ["demo", str(home / "DEMO")]),
        ("print", ["print", str(home / "DEMO"), "--out", str(home / "log.pdf"), "--to", "1100"]),
        ("render", ["render", str(home / "DEMO"), "--out", str(home / "log.png")]),
    ]
    for name, args in commands:
        r = run(["strace", "-f", "-qq", "-y", "-o", str(trace), "-e",
                 "trace=open,openat,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,"
                 "symlink,symlinkat,link,linkat,truncate,chmod,fchmodat,fchmod,utimensat,chdir",
                 str(bin_dir / "zelcli"), *args], cwd=home, env=env, timeout=240)
        outputs[name] = r
        check(r.returncode == 0, f"zelcli {name} works: {r.stderr[-800:]}")
        changed = changed_paths(trace.read_text(), str(home))
        check(changed or name == "version", f"zelcli {name}: the trace sees its writes")
        for call, p in changed:
            inside = p == str(home) or p.startswith(str(home) + "/")
            check(inside or p.startswith("/dev/"), f"zelcli {name} writes only under HOME: {call} {p}")
    return outputs


def check_programs(root, work):
    home = work / "home"
    home.mkdir()
    outputs = run_programs(root, home)
    check(outputs["version"].stdout.strip() == f"zelcli {VERSION}", f"--version: {outputs['version'].stdout!r}")
    check((home / "DEMO" / "DEMO.hdr").is_file(), "the demo well is written")
    check((home / "log.pdf").is_file() and (home / "log.pdf").read_bytes()[:5] == b"%PDF-", "print writes a PDF")
    # The user's folder holds no pictures: render finds them in the unpacked share/zel.
    check((home / "log.png").is_file() and (home / "log.png").read_bytes()[:8] == b"\x89PNG\r\n\x1a\n",
          "render writes a PNG with the shipped pictures")
    share = root / "usr" / "share" / "zel"
    user = home / ".local" / "share" / "zel"
    for name in ("zel.dic", "baker.txt", "computalog.txt", "reeves.txt", "schlumberger.txt", "tucker.txt"):
        check((share / name).is_file(), f"share/zel/{name} is shipped")
        check((user / name).is_file() and (user / name).read_bytes() == (share / name).read_bytes(),
              f"the user's data folder is seeded with {name}")
    for name in ("horzgrid.bmp", "sandstone.bmp", "zel-office.py", "Blanks/report.blank.fax.xls",
                 "Blanks/report.blank.hub.xls"):
        check((share / name).is_file(), f"share/zel/{name} is shipped")
    check(not (user / "horzgrid.bmp").exists(), "pictures are not copied into the user's folder")
    check(os.access(root / "usr" / "bin" / "zel", os.X_OK), "zel is installed")


def png_size(path):
    data = path.read_bytes()[:24]
    return struct.unpack(">II", data[16:24]) if data[:8] == b"\x89PNG\r\n\x1a\n" else None


def check_desktop(root, work):
    share = root / "usr" / "share"
    editor = share / "applications" / f"{APP_ID}.desktop"
    viewer = share / "applications" / f"{APP_ID}.Viewer.desktop"
    for entry in (editor, viewer):
        r = run(["desktop-file-validate", str(entry)])
        check(entry.is_file() and r.returncode == 0 and not r.stdout.strip(),
              f"desktop-file-validate {entry.name}: {r.stdout}{r.stderr}")
    text = {e: e.read_text() if e.is_file() else "" for e in (editor, viewer)}
    check(re.search(r"^Exec=zel --editor$", text[editor], re.M), "the editor entry starts zel --editor")
    check(re.search(r"^Exec=zel %f$", text[viewer], re.M), "the viewer entry starts zel with the file")
    check(re.search(r"^MimeType=application/x-zelpack;$", text[viewer], re.M), "the viewer takes .zelpack")

    metainfo = share / "metainfo" / f"{APP_ID}.metainfo.xml"
    r = run(["appstreamcli", "validate", "--no-net", str(metainfo)])
    check(r.returncode == 0, f"appstreamcli validate: {r.stdout}{r.stderr}")
    check(f'<release version="{VERSION}"' in metainfo.read_text(), "the metainfo names this release")

    # The databases the system builds from these files: .zelpack is a kind of ZIP known by its
    # name, and the viewer is the program for it.
    mime = work / "mime"
    shutil.copytree(share / "mime", mime)
    apps = work / "applications"
    shutil.copytree(share / "applications", apps)
    r1 = run(["update-mime-database", str(mime)])
    r2 = run(["update-desktop-database", str(apps)])
    check(r1.returncode == 0 and r2.returncode == 0, f"the databases build: {r1.stderr}{r2.stderr}")
    globs = (mime / "globs2").read_text() if (mime / "globs2").exists() else ""
    check("application/x-zelpack:*.zelpack" in globs, "*.zelpack in the MIME globs")
    cache = (apps / "mimeinfo.cache").read_text() if (apps / "mimeinfo.cache").exists() else ""
    check(f"application/x-zelpack={APP_ID}.Viewer.desktop;" in cache, "the viewer is registered for .zelpack")

    icons = share / "icons" / "hicolor"
    check((icons / "scalable" / "apps" / f"{APP_ID}.svg").is_file(), "the SVG icon")
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        png = icons / f"{size}x{size}" / "apps" / f"{APP_ID}.png"
        check(png.is_file() and png_size(png) == (size, size), f"the {size}x{size} PNG icon")


def check_manual_pages(root):
    """Both manual pages are in the package and man renders them, with their commands and options."""
    man1 = root / "usr" / "share" / "man" / "man1"
    for page, words in (("zel", ["--editor", "--open", "EXIT STATUS"]),
                        ("zelcli", ["COMMANDS", "import-las", "--replace", "EXIT STATUS"])):
        path = man1 / f"{page}.1.gz"
        check(path.is_file(), f"the manual page {page}.1.gz is in the package")
        if not path.is_file():
            continue
        r = run(["man", "-l", str(path)], env={"MANWIDTH": "100", "PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"})
        check(r.returncode == 0 and "warning" not in r.stderr, f"man -l renders {page}.1: {r.stderr[-400:]}")
        text = r.stdout.replace("\u2010", "-")
        for w in words:
            check(w in text, f"man {page} shows {w}")
    completion = root / "usr" / "share" / "bash-completion" / "completions" / "zelcli"
    check(completion.is_file(), "the bash completion is in the package")
    if completion.is_file():
        r = run(["bash", "-n", str(completion)])
        check(r.returncode == 0, f"the completion script is valid bash: {r.stderr}")


def main():
    scratch = pathlib.Path(BUILD, "tests")
    scratch.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="package.", dir=scratch) as tmp:
        work = pathlib.Path(tmp)
        deb = make_package(work)
        check_control(deb)
        root = work / "root"
        r = run(["dpkg", "-x", str(deb), str(root)])
        check(r.returncode == 0, f"dpkg -x: {r.stderr}")
        check_programs(root, work)
        check_desktop(root, work)
        check_manual_pages(root)
        check_lintian(deb)
    print(f"{len(failures)} failure(s)" if failures else "the package is sound")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
