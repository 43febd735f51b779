#!/usr/bin/env python3
"""Keeps the machine behind platform/, as a reviewer would.

  --disk     fails on a call that reaches the disk around the file layer: std::filesystem rename,
             remove, copy, create-folder and link calls (by any alias of the namespace or after a
             using-directive), C's rename/remove, the POSIX calls that open, create or delete files,
             fopen, and the fstream family. platform/ is the file layer itself; files under a folder
             named tests, bench, fuzz or tools are harnesses and are excepted.
  --headers  fails on an include of a POSIX or Linux header (unistd.h, fcntl.h, sys/..., pwd.h,
             ...) or of CUPS (cups/...), anywhere but under platform/: a port to another system
             then only has platform/ to rewrite.

Comments and string literals are ignored. Build folders, hidden folders and node_modules are not
searched.

usage: check_platform_use.py --disk|--headers SOURCE_DIR [SKIP_DIR...]
       check_platform_use.py --self-test
"""
import os
import re
import sys
import tempfile

SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".cxx", ".c", ".hh", ".ipp", ".inl")
HARNESS_FOLDERS = {"tests", "bench", "fuzz", "tools"}

# std::filesystem functions that change the disk.
FS_WRITES = ("rename", "remove", "remove_all", "copy", "copy_file", "copy_symlink", "create_directory",
             "create_directories", "create_hard_link", "create_symlink", "create_directory_symlink",
             "resize_file", "permissions")
# POSIX and C calls, global-qualified (::open) as the code base writes them.
POSIX_CALLS = ("open", "openat", "creat", "rename", "renameat", "renameat2", "remove", "unlink", "unlinkat",
               "mkdir", "mkdirat", "rmdir", "link", "symlink", "truncate", "ftruncate")
STDIO_OPEN = re.compile(r"(?<![\w.>:])(?:std::|::)?(fopen|fopen64|freopen|fdopen)\s*\(")
FSTREAM = re.compile(r"\b(?:std::)?(basic_fstream|basic_ifstream|basic_ofstream|basic_filebuf|"
                     r"fstream|ifstream|ofstream|filebuf|wfstream|wifstream|wofstream)\b")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.M)

POSIX_HEADERS = {
    "unistd.h", "fcntl.h", "pwd.h", "grp.h", "termios.h", "termio.h", "dirent.h", "signal.h", "spawn.h",
    "poll.h", "dlfcn.h", "pthread.h", "syslog.h", "sched.h", "semaphore.h", "utime.h", "utmpx.h",
    "libgen.h", "glob.h", "fnmatch.h", "ftw.h", "wordexp.h", "netdb.h", "ifaddrs.h", "langinfo.h",
    "nl_types.h", "iconv.h", "aio.h", "mqueue.h", "strings.h", "regex.h", "mntent.h", "paths.h",
    "err.h", "error.h", "execinfo.h", "features.h", "endian.h", "byteswap.h", "malloc.h", "alloca.h",
    "getopt.h", "pty.h", "utmp.h", "shadow.h", "ucontext.h", "link.h", "elf.h", "wait.h",
}
POSIX_HEADER_FOLDERS = ("sys/", "netinet/", "arpa/", "net/", "linux/", "asm/", "bits/", "cups/")


def strip_comments_and_strings(text):
    """The text with comments and the insides of string and character literals blanked, line
    breaks kept, so that line numbers still match."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^()\\ ]{0,16})\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i + m.end())
            end = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + re.sub(r"[^\n]", " ", text[i + 2:end]))
            i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator: 1'000
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + c if j - i >= 2 else text[i:j])
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def arguments(code, open_paren):
    """How many arguments the call whose "(" is at open_paren has (0 for an empty list)."""
    depth, count, seen = 0, 1, False
    for ch in code[open_paren:]:
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                break
        elif ch == "," and depth == 1:
            count += 1
        elif not ch.isspace() and depth >= 1:
            seen = True
    return count if seen else 0


def line_of(code, pos):
    return code.count("\n", 0, pos) + 1


def disk_calls(code):
    """(line, what) for every call that reaches the disk around the file layer."""
    found = []
    prefixes = [r"std\s*::\s*(?:experimental\s*::\s*)?filesystem\s*::"]
    for alias in re.findall(r"namespace\s+(\w+)\s*=\s*(?:::)?\s*std\s*::\s*(?:experimental\s*::\s*)?filesystem\b",
                            code):
        prefixes.append(r"(?<![\w:])" + re.escape(alias) + r"\s*::")
    names = "|".join(FS_WRITES)
    for prefix in prefixes:
        for m in re.finditer(r"(?:" + prefix + r")\s*(" + names + r")\s*\(", code):
            found.append((line_of(code, m.start()), "std::filesystem::" + m.group(1)))
    # A using-declaration of one of them, or a using-directive that makes them callable unqualified.
    for m in re.finditer(r"using\s+(?:::)?\s*std\s*::\s*filesystem\s*::\s*(" + names + r")\s*;", code):
        found.append((line_of(code, m.start()), "using std::filesystem::" + m.group(1)))
    if re.search(r"using\s+namespace\s+(?:::)?\s*std\s*::\s*(?:experimental\s*::\s*)?filesystem\s*;", code):
        for m in re.finditer(r"(?<![\w.>:])(" + names + r")\s*\(", code):
            found.append((line_of(code, m.start()), "std::filesystem::" + m.group(1) + " (using namespace)"))
    # C's rename and remove; std::remove with three arguments is the algorithm, not the file call.
    for m in re.finditer(r"(?<![\w:])std\s*::\s*(rename|remove)\s*(\()", code):
        if m.group(1) == "rename" or arguments(code, m.start(2)) == 1:
            found.append((line_of(code, m.start()), "std::" + m.group(1)))
    for m in re.finditer(r"(?<![\w>)\]])::\s*(" + "|".join(POSIX_CALLS) + r")\s*\(", code):
        found.append((line_of(code, m.start()), "::" + m.group(1)))
    for m in STDIO_OPEN.finditer(code):
        found.append((line_of(code, m.start()), m.group(1)))
    for m in FSTREAM.finditer(code):
        found.append((line_of(code, m.start()), m.group(1)))
    for m in INCLUDE.finditer(code):
        if m.group(2).strip() == "fstream":
            found.append((line_of(code, m.start()), "#include <fstream>"))
    return sorted(set(found))


def posix_includes(code):
    """(line, header) for every include of a POSIX, Linux or CUPS header."""
    found = []
    for m in INCLUDE.finditer(code):
        name = m.group(2).strip()
        if name in POSIX_HEADERS or name.startswith(POSIX_HEADER_FOLDERS):
            found.append((line_of(code, m.start()), name))
    return found


def source_files(source_dir, skip):
    skip = {os.path.realpath(s) for s in skip}
    for root, dirs, files in os.walk(source_dir):
        dirs[:] = sorted(d for d in dirs
                         if not d.startswith(".") and d != "node_modules" and not d.startswith("build")
                         and os.path.realpath(os.path.join(root, d)) not in skip)
        for f in sorted(files):
            if f.endswith(SOURCE_SUFFIXES):
                path = os.path.join(root, f)
                yield path, os.path.relpath(path, source_dir).replace(os.sep, "/")


def excepted(rel, harnesses):
    parts = rel.split("/")
    if parts[0] == "platform":
        return True
    return harnesses and any(p in HARNESS_FOLDERS for p in parts[:-1])


def scan(source_dir, mode, skip=()):
    problems = []
    for path, rel in source_files(source_dir, skip):
        if excepted(rel, harnesses=(mode == "--disk")):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            code = f.read()
        if mode == "--disk":
            for line, what in disk_calls(strip_comments_and_strings(code)):
                problems.append(f"{rel}:{line}: {what} reaches the disk around the file layer (platform/FileSystem.h)")
        else:
            # Include lines are read as written: a header name is a string literal to the stripper.
            for line, name in posix_includes(strip_comments_and_strings_keep_includes(code)):
                problems.append(f"{rel}:{line}: includes <{name}>, which only platform/ may use")
    return problems


def strip_comments_and_strings_keep_includes(code):
    """Comments blanked, include lines kept whole (their quoted names are what is checked)."""
    stripped = strip_comments_and_strings(code).split("\n")
    original = code.split("\n")
    for k, line in enumerate(stripped):
        if re.match(r"[ \t]*#[ \t]*include\b", line):
            stripped[k] = original[k].split("//")[0]
    return "\n".join(stripped)


def self_test():
    """Every banned form is found, in an ordinary folder; none is found in platform/, in the
    harness folders (disk calls only), in comments or strings, or in look-alikes."""
    banned_calls = {
        "std::filesystem::rename(a, b);": "std::filesystem::rename",
        "std::filesystem::remove(a);": "std::filesystem::remove",
        "std::filesystem::remove_all(a, ec);": "std::filesystem::remove_all",
        "std::filesystem::copy(a, b);": "std::filesystem::copy",
        "std::filesystem::copy_file(a, b, ec);": "std::filesystem::copy_file",
        "std::filesystem::create_directory(a);": "std::filesystem::create_directory",
        "std::filesystem::create_directories(a, ec);": "std::filesystem::create_directories",
        "namespace fs = std::filesystem;\nvoid f() { fs::rename(a, b); }": "std::filesystem::rename",
        "namespace stdfs = std::filesystem;\nvoid f() { stdfs::create_directories(a); }":
            "std::filesystem::create_directories",
        "using std::filesystem::remove;": "using std::filesystem::remove",
        "using namespace std::filesystem;\nvoid f() { copy_file(a, b); }": "std::filesystem::copy_file (using namespace)",
        "std::rename(a.c_str(), b.c_str());": "std::rename",
        "std::remove(p.c_str());": "std::remove",
        "::rename(a, b);": "::rename",
        "int fd = ::open(p.c_str(), O_RDONLY);": "::open",
        "::unlink(p);": "::unlink",
        "::mkdir(p, 0755);": "::mkdir",
        "FILE* f = fopen(name, \"rb\");": "fopen",
        "FILE* f = std::fopen(name, \"rb\");": "fopen",
        "std::ifstream in(p);": "ifstream",
        "std::ofstream out(p, std::ios::binary);": "ofstream",
        "std::fstream io;": "fstream",
        "#include <fstream>": "#include <fstream>",
        "int n = 1'000; FILE* f = fopen(a, b);": "fopen",  # a digit separator opens no literal
    }
    allowed_calls = [
        "v.erase(std::remove(v.begin(), v.end(), x), v.end());",  # the algorithm
        "fileio::open(p, OpenMode::Read, f); fs.rename(a, b); files->remove(p);",
        "Status Connection::open(const Options& o) { return ::zel::x(); }",
        "// std::filesystem::rename(a, b) and fopen are not used here",
        "/* std::ofstream out(p); */",
        "const char* text = \"fs::rename(a, b) fopen(x)\";",
        "auto r = R\"(std::remove_all(p); ::open(p))\";",
        "std::filesystem::path p = std::filesystem::current_path();",
        "namespace fs = std::filesystem;\nbool b = fs::exists(p); fs::path q = fs::absolute(p);",
        "void DataEntryWindow::open() {}",
        "myfopen(x); remove_if(a, b, c);",
    ]
    banned_headers = ["unistd.h", "fcntl.h", "sys/stat.h", "sys/file.h", "sys/wait.h", "pwd.h", "termios.h",
                      "dirent.h", "signal.h", "spawn.h", "netinet/in.h", "linux/fs.h", "cups/cups.h"]
    allowed_headers = ["csignal", "cstdio", "filesystem", "zip.h", "openssl/evp.h", "platform/ProcessId.h",
                       "QtCore/QFile"]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        def put(rel, text):
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text + "\n")

        def found(rel, mode):
            return [p for p in scan(root, mode) if p.startswith(rel + ":")]

        for k, (code, what) in enumerate(banned_calls.items()):
            rel = f"area/Banned{k}.cpp"
            put(rel, code)
            hits = found(rel, "--disk")
            if not any(what in h for h in hits):
                failures.append(f"not found: {what!r} in {code!r} (got {hits})")
            for place in ("platform", "area/tests", "fuzz", "bench", "area/bench", "tools"):
                put(f"{place}/Banned{k}.cpp", code)
                if found(f"{place}/Banned{k}.cpp", "--disk"):
                    failures.append(f"found in the excepted folder {place}: {code!r}")
        for k, code in enumerate(allowed_calls):
            rel = f"area/Allowed{k}.cpp"
            put(rel, code)
            if found(rel, "--disk"):
                failures.append(f"found in allowed code {code!r}: {found(rel, '--disk')}")
        for k, name in enumerate(banned_headers):
            for form in (f"#include <{name}>", f'#  include "{name}"'):
                rel = f"area/tests/Header{k}{len(form)}.h"  # harness folders are not excepted here
                put(rel, form)
                if not any(name in h for h in found(rel, "--headers")):
                    failures.append(f"not found: {form!r}")
                put(f"platform/Header{k}{len(form)}.h", form)
                if found(f"platform/Header{k}{len(form)}.h", "--headers"):
                    failures.append(f"found in platform/: {form!r}")
        for k, name in enumerate(allowed_headers):
            rel = f"area/Fine{k}.h"
            put(rel, f"#include <{name}>\n// #include <unistd.h>\n/* #include <fcntl.h> */")
            if found(rel, "--headers"):
                failures.append(f"found in allowed includes: {found(rel, '--headers')}")
        put("node_modules/x/y.c", "#include <unistd.h>\nFILE* f = fopen(a, b);")
        put("build-x/gen.cpp", "#include <unistd.h>\nFILE* f = fopen(a, b);")
        for mode in ("--disk", "--headers"):
            if any(p.startswith(("node_modules/", "build-x/")) for p in scan(root, mode)):
                failures.append(f"{mode} searched a build folder or node_modules")
    for f in failures:
        print("self-test:", f)
    print("self-test " + ("failed" if failures else "passed"))
    return 1 if failures else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) < 3 or argv[1] not in ("--disk", "--headers"):
        print(__doc__)
        return 2
    problems = scan(argv[2], argv[1], argv[3:])
    for p in problems:
        print(p)
    print(f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
