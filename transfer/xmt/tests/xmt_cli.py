"""zelcli xmt-send and xmt-receive on demo wells, with every archive checked by 7-Zip.

usage: xmt_cli.py ZELCLI WORK_DIR

The site sends an interval of its well; the office receives it into its copy. Then the refusals:
a wrong password, an archive of another well, an interval beyond the well, an archive with files
missing, a missing archive, a bad range and a report that does not exist. A refused receive leaves
the well's files as they were.
"""

import hashlib
import os
import shutil
import subprocess
import sys

ZELCLI, WORK = sys.argv[1:3]
failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)


def zelcli(home, *args, stdin=""):
    return subprocess.run([ZELCLI, "--home", home, *args], input=stdin, capture_output=True, text=True,
                          timeout=120)


def demo(path, steps):
    subprocess.run([ZELCLI, "demo", path, "--steps", str(steps)], check=True)


def digest(folder):
    h = hashlib.sha256()
    for root, _, files in sorted(os.walk(folder)):
        for name in sorted(files):
            with open(os.path.join(root, name), "rb") as f:
                h.update(name.encode() + f.read())
    return h.hexdigest()


def seven_zip(*args):
    return subprocess.run(["7z", *args], capture_output=True, text=True)


shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)
site_home, office_home, other_home = (os.path.join(WORK, n) for n in ("site-home", "office-home", "other-home"))
for h in (site_home, office_home, other_home):
    os.makedirs(h)
site, office = os.path.join(WORK, "site", "DEMO"), os.path.join(WORK, "office", "DEMO")
demo(site, 400)
shutil.copytree(site, office)
archive = os.path.join(WORK, "DEMO-1100-1200.zip")

# Sending: the installation has no password yet, so it is typed twice and kept.
r = zelcli(site_home, "xmt-send", site, "--from", "1100", "--to", "1200", "--out", archive, stdin="pw 1\npw 1\n")
check(r.returncode == 0 and "51 steps" in r.stdout, "sent 1100 to 1200 in steps of 2: " + r.stdout.strip() + r.stderr.strip())
check("pw 1" not in r.stdout + r.stderr, "the password is not echoed")
t = seven_zip("t", "-ppw 1", archive)
check(t.returncode == 0 and "Everything is Ok" in t.stdout, "7z t accepts the archive")
listing = seven_zip("l", "-slt", archive).stdout
names = sorted(line[7:] for line in listing.splitlines() if line.startswith("Path = ") and line[7:] != archive)
check(names == sorted(["DEMO.well.hdr.xmt", "DEMO.well.xmt", "DEMO.well.ltxt.xmt", "DEMO.well.etxt.xmt",
                       "DEMO.well.GAS.xmt", "DEMO.well.ROP.xmt", "DEMO.well.GAMMA.xmt", "DEMO.well.TVD.xmt"]),
      "the archive holds the interval's files: %s" % names)
check("AES" in listing, "entries are AES-encrypted")

# Receiving at the office, which has its own password file: the same password typed once.
r = zelcli(office_home, "xmt-receive", office, archive, stdin="pw 1\n")
check(r.returncode == 0 and "51 steps" in r.stdout, "received into the office's copy: " + r.stdout.strip() + r.stderr.strip())
for suffix in (".well", ".well.GAS", ".well.TVD"):
    with open(site + "/DEMO" + suffix, "rb") as a, open(office + "/DEMO" + suffix, "rb") as b:
        check(a.read() == b.read(), "DEMO%s matches the site's after the receive" % suffix)

# Refusals: nothing of the well changes.
before = digest(office)
r = zelcli(other_home, "xmt-receive", office, archive, stdin="another\n")
check(r.returncode != 0 and "error creating or reading from XMT backup" in r.stderr and "another" not in r.stderr,
      "a wrong password is refused: " + r.stderr.strip())

other = os.path.join(WORK, "other", "OTHER")
demo(other, 400)
other_before = digest(other)
r = zelcli(office_home, "xmt-receive", other, archive)
check(r.returncode != 0 and "This transmission is of DEMO.well, not of OTHER.well." in r.stderr,
      "an archive of another well is refused: " + r.stderr.strip())
check(digest(other) == other_before, "the other well is unchanged")

short = os.path.join(WORK, "short", "DEMO")
demo(short, 40)
short_before = digest(short)
r = zelcli(office_home, "xmt-receive", short, archive)
check(r.returncode != 0 and "please extend database down to  1200 or" in r.stderr,
      "an interval beyond the well is refused: " + r.stderr.strip())
check(digest(short) == short_before, "the short well is unchanged")

parts = os.path.join(WORK, "parts")
os.makedirs(parts)
shutil.copy(os.path.join(office_home, "recv", "DEMO.well.hdr.xmt"), parts)
partial = os.path.join(WORK, "partial.zip")
seven_zip("a", "-tzip", "-ppw 1", "-mem=AES256", partial, os.path.join(parts, "DEMO.well.hdr.xmt"))
check(seven_zip("t", "-ppw 1", partial).returncode == 0, "7z t accepts the partial archive")
r = zelcli(office_home, "xmt-receive", office, partial)
check(r.returncode != 0 and "DEMO.well.xmt File not found" in r.stderr, "missing files are named: " + r.stderr.strip())

r = zelcli(office_home, "xmt-receive", office, os.path.join(WORK, "nowhere.zip"))
check(r.returncode != 0 and "File does not exists" in r.stderr, "a missing archive: " + r.stderr.strip())
check(digest(office) == before, "the office's well is unchanged by every refusal")

r = zelcli(site_home, "xmt-send", site, "--from", "900", "--to", "1200", "--out", os.path.join(WORK, "bad.zip"))
check(r.returncode == 2 and "zelcli xmt-send: --from: 900 is outside this well's" in r.stderr
      and not os.path.exists(os.path.join(WORK, "bad.zip")),
      "a range above the top is refused: " + r.stderr.strip())
r = zelcli(site_home, "xmt-send", site, "--from", "1100", "--to", "1110", "--out", os.path.join(WORK, "r.zip"),
           "--report", "3-5-2004.AM")
check(r.returncode != 0 and "no report of 3-5-2004.AM" in r.stderr, "a report that does not exist: " + r.stderr.strip())

# A report of the day travels under its own name.
records = os.path.join(site, "records")
os.makedirs(records, exist_ok=True)
with open(os.path.join(records, "3-5-2004.fax.AM.xls"), "wb") as f:
    f.write(b"report bytes")
with_report = os.path.join(WORK, "with-report.zip")
r = zelcli(site_home, "xmt-send", site, "--from", "1100", "--to", "1110", "--out", with_report, "--report", "03-05-2004.AM")
check(r.returncode == 0, "sent with the morning report: " + r.stderr.strip())
check("3-5-2004.fax.AM.xls.xmt" in seven_zip("l", with_report).stdout, "the report is in the archive")
check(seven_zip("t", "-ppw 1", with_report).returncode == 0, "7z t accepts the archive with the report")

# The password mistyped at the other installation's first receive was not kept: it is asked for
# again, and kept once it has opened the archive.
r = zelcli(other_home, "xmt-receive", office, archive, stdin="pw 1\n")
check(r.returncode == 0, "after a mistyped first password the next receive asks again: " + r.stderr.strip())
r = zelcli(other_home, "xmt-receive", office, archive)
check(r.returncode == 0, "the password that opened the archive is kept: " + r.stderr.strip())

if failures:
    sys.exit("failed: " + "; ".join(failures))
