"""A report made by zelcli in a real LibreOffice Calc, read back through a conversion to CSV.

usage: report_round_trip.py ZELCLI PROGRAM_DIR WORK_DIR

1. The test starts a headless LibreOffice on a pipe of its own; zelcli attaches to it, fills and
   saves the report, and leaves the instance running.
2. zelcli, given a pipe nobody listens on, starts an instance itself and ends it afterwards. Its
   profile folder in the temporary directory must be private: one planted open to others is
   left alone and a fresh one serves the run.
3. Bad input: no "Blanks" folder, no blank report, a day that does not exist, an existing report.
"""

import csv
import glob
import json
import os
import shutil
import signal
import subprocess
import sys
import time

ZELCLI, PROGRAM_DIR, WORK = sys.argv[1:4]
failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)


def url(path):
    return "file://" + os.path.abspath(path)


def zelcli(*args, home=PROGRAM_DIR, env=None):
    return subprocess.run([ZELCLI, "--home", home, *args], capture_output=True, text=True, timeout=240, env=env)


def pipe_socket(name):
    return "/tmp/OSL_PIPE_%d_%s" % (os.getuid(), name)


def start_office(name, profile):
    proc = subprocess.Popen(["soffice", "--headless", "--invisible", "--norestore", "--nologo",
                             "--accept=pipe,name=%s;urp;" % name, "-env:UserInstallation=" + url(profile)],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    deadline = time.monotonic() + 120
    while not os.path.exists(pipe_socket(name)):
        if time.monotonic() > deadline or proc.poll() is not None:
            stop_office(proc)
            sys.exit("LibreOffice did not start listening on " + name)
        time.sleep(0.2)
    return proc


def stop_office(proc):
    try:
        os.killpg(proc.pid, signal.SIGTERM)
        proc.wait(timeout=30)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def row7(xls):
    """Columns 2, 5 and 8 of row 7 of the workbook's first sheet."""
    out = os.path.join(WORK, "csv")
    subprocess.run(["soffice", "-env:UserInstallation=" + url(os.path.join(WORK, "profile-convert")),
                    "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", out,
                    xls], capture_output=True, timeout=180, check=True)
    name = os.path.splitext(os.path.basename(xls))[0] + ".csv"
    with open(os.path.join(out, name), newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    cells = rows[6] + [""] * 8
    return cells[1], cells[4], cells[7]


def office_processes(name):
    found = subprocess.run(["pgrep", "-f", "pipe,name=" + name], capture_output=True, text=True)
    return found.stdout.split()


def ended_within(name, seconds):
    """Whether every office process on the pipe has ended before the deadline."""
    deadline = time.monotonic() + seconds
    while office_processes(name):
        if time.monotonic() > deadline:
            return False
        time.sleep(0.2)
    return True


shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)
well = os.path.join(WORK, "wells", "DEMO")
subprocess.run([ZELCLI, "demo", well, "--steps", "60"], check=True)
header = json.loads(subprocess.run([ZELCLI, "info", well], capture_output=True, text=True, check=True).stdout)["header"]
d = header["DlsLocation"]
expected_location = d[1] + d[0] + "/" + d[2] + "-" + d[3] + "-" + d[4] + "-" + d[5] + " W" + d[6]
records = glob.glob(os.path.join(well, "[Rr][Ee][Cc][Oo][Rr][Dd][Ss]"))
records = records[0] if records else os.path.join(well, "Records")

# 1. Attached to a running instance started here.
pipe = "zeltest-report-%d" % os.getpid()
office = start_office(pipe, os.path.join(WORK, "profile-running"))
try:
    r = zelcli("report", well, "--date", "03-5-2004", "--pm", "--hub", "--office-pipe", pipe)
    check(r.returncode == 0, "report made in the running instance: " + r.stderr.strip())
    report = os.path.join(records, "3-5-2004.hub.PM.xls")
    check(os.path.isfile(report), "named " + os.path.basename(report))
    check(office.poll() is None, "the running instance was left running")
    if os.path.isfile(report):
        check(row7(report) == (header["WellName"], expected_location, "3-5-2004"),
              "row 7 holds well name, location and date: %r" % (row7(report),))

    r = zelcli("report", well, "--date", "3-5-2004", "--pm", "--hub", "--office-pipe", pipe)
    check(r.returncode != 0 and "exists" in r.stderr, "an existing report is kept without --replace")
    check(row7(report)[0] == header["WellName"], "the kept report is untouched")
finally:
    stop_office(office)

# 2. Nobody listening: zelcli starts an instance and ends it. Another user has planted a profile
#    folder open to everybody where the batch profile is kept.
tmp = os.path.join(WORK, "tmp")
os.makedirs(tmp)
planted = os.path.join(tmp, "zel-office-profile-%d" % os.getuid())
os.makedirs(planted)
os.chmod(planted, 0o777)
pipe2 = "zeltest-report-own-%d" % os.getpid()
r = zelcli("report", well, "--date", "12-31-2030", "--am", "--fax", "--office-pipe", pipe2,
           env=dict(os.environ, TMPDIR=tmp))
check(r.returncode == 0, "report made in an instance zelcli started: " + r.stderr.strip())
report2 = os.path.join(records, "12-31-2030.fax.AM.xls")
check(os.path.isfile(report2), "named " + os.path.basename(report2))
if os.path.isfile(report2):
    check(row7(report2)[2] == "12-31-2030", "its date cell reads back")
check(ended_within(pipe2, 60), "the instance zelcli started has ended")
check(os.listdir(planted) == [], "the planted profile was not used: %s" % os.listdir(planted))
fresh = [n for n in os.listdir(tmp) if n.startswith(os.path.basename(planted) + "-")]
check(fresh == [], "the profile made for the run is gone: %s" % fresh)

# 3. Bad input.
empty_home = os.path.join(WORK, "empty-home")
os.makedirs(empty_home)
r = zelcli("report", well, "--date", "3-5-2004", "--am", "--fax", home=empty_home)
check(r.returncode != 0 and "Cannot find blanks directory" in r.stderr, "no Blanks folder: " + r.stderr.strip())
os.makedirs(os.path.join(empty_home, "Blanks"))
r = zelcli("report", well, "--date", "3-5-2004", "--am", "--fax", home=empty_home)
check(r.returncode != 0 and "Cannot find blank report" in r.stderr, "no blank report: " + r.stderr.strip())
check(not os.path.exists(os.path.join(records, "3-5-2004.fax.AM.xls")), "nothing made without a blank")
r = zelcli("report", well, "--date", "2-30-2004", "--am", "--fax")
check(r.returncode != 0 and "not a date" in r.stderr, "a day that does not exist: " + r.stderr.strip())

if failures:
    sys.exit("failed: " + "; ".join(failures))
