#!/usr/bin/python3
"""Drives LibreOffice Calc for the program through UNO.

Started by the program with fixed options; commands arrive on standard input, one JSON array a
line, and every command gets one reply line on standard output:

    ok
    error<TAB>missing<TAB>text     LibreOffice (or its Python bridge) is not there
    error<TAB>failed<TAB>text      the command could not be carried out

Commands: ["connect"], ["open", path], ["set", row, column, text], ["goto", row, column],
["show"], ["save"], ["close"], ["release"], ["print", path], ["quit"]. Rows and columns count
from 1. Values are data: nothing given here reaches a shell.

Options: --pipe NAME (the private pipe to attach to, or to start an instance listening on),
--headless (an instance started here has no windows), --profile DIR (the user profile of an
instance started here), --soffice PATH, --terminate-started (an instance started here is ended
at "quit"), --timeout SECONDS (how long a started instance may take to listen).
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import time
import urllib.parse
import urllib.request

try:
    import uno
    from com.sun.star.beans import PropertyValue
    from com.sun.star.connection import NoConnectException
except ImportError as e:  # no python3-uno
    uno = None
    IMPORT_ERROR = str(e)


def reply(line):
    sys.stdout.write(line.replace("\n", " ") + "\n")
    sys.stdout.flush()


def error(kind, text):
    reply("error\t%s\t%s" % (kind, text))


def url_of(path):
    return urllib.parse.urljoin("file:", urllib.request.pathname2url(os.path.abspath(path)))


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


class Office:
    def __init__(self, opts):
        self.opts = opts
        self.ctx = None
        self.desktop = None
        self.doc = None
        self.started = None

    def resolve(self):
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        ctx = resolver.resolve(
            "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % self.opts.pipe)
        return ctx

    def connect(self):
        if self.desktop is not None:
            return
        if uno is None:
            raise MissingError("the Python bridge of LibreOffice (python3-uno) is missing: "
                               + IMPORT_ERROR)
        try:
            self.ctx = self.resolve()
        except NoConnectException:
            self.start()
        self.desktop = self.ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", self.ctx)

    def start(self):
        soffice = self.opts.soffice or shutil.which("soffice") or shutil.which("libreoffice")
        if not soffice or not os.access(soffice, os.X_OK):
            raise MissingError("LibreOffice Calc (soffice) is not installed")
        cmd = [soffice, "--accept=pipe,name=%s;urp;StarOffice.ComponentContext" % self.opts.pipe,
               "--norestore", "--nologo", "--nodefault", "--nolockcheck"]
        if self.opts.headless:
            cmd += ["--headless", "--invisible"]
        if self.opts.profile:
            cmd.append("-env:UserInstallation=" + url_of(self.opts.profile))
        self.started = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.monotonic() + self.opts.timeout
        while True:
            try:
                self.ctx = self.resolve()
                return
            except NoConnectException:
                if self.started.poll() is not None and self.started.returncode != 0:
                    raise MissingError("LibreOffice Calc did not start (exit status %d)"
                                       % self.started.returncode)
                if time.monotonic() > deadline:
                    raise MissingError("LibreOffice Calc did not answer on its pipe")
                time.sleep(0.2)

    def open(self, path):
        self.connect()
        if not os.path.isfile(path):
            raise FailedError("no such workbook: " + path)
        props = (prop("Hidden", bool(self.opts.headless)),)
        doc = self.desktop.loadComponentFromURL(url_of(path), "_blank", 0, props)
        if doc is None or not hasattr(doc, "Sheets"):
            if doc is not None:
                doc.close(True)
            raise FailedError("LibreOffice Calc could not open %s as a workbook (damaged, or locked "
                              "by another instance)" % path)
        self.doc = doc

    def sheet(self):
        if self.doc is None:
            raise FailedError("no workbook is open")
        controller = self.doc.getCurrentController()
        if controller is not None:
            return controller.getActiveSheet()
        return self.doc.Sheets.getByIndex(0)

    def set(self, row, column, text):
        self.sheet().getCellByPosition(int(column) - 1, int(row) - 1).setString(str(text))

    def goto(self, row, column):
        cell = self.sheet().getCellByPosition(int(column) - 1, int(row) - 1)
        controller = self.doc.getCurrentController()
        if controller is not None:
            controller.select(cell)

    def show(self):
        if self.doc is None:
            raise FailedError("no workbook is open")
        if self.opts.headless:
            # An instance without windows has nothing to show (and making its hidden window
            # visible ends it).
            raise FailedError("LibreOffice Calc runs without windows here")
        window = self.doc.getCurrentController().getFrame().getContainerWindow()
        if hasattr(window, "IsMaximized"):
            window.IsMaximized = True
        window.toFront()

    def save(self):
        if self.doc is None:
            raise FailedError("no workbook is open")
        self.doc.store()

    def close(self):
        if self.doc is not None:
            doc, self.doc = self.doc, None
            doc.close(True)

    def release(self):
        self.doc = None

    def print_file(self, path):
        self.connect()
        props = (prop("Hidden", True),)
        doc = self.desktop.loadComponentFromURL(url_of(path), "_blank", 0, props)
        if doc is None:
            raise FailedError("cannot open " + path)
        try:
            doc.print(())
        finally:
            doc.close(True)

    def quit(self):
        if self.started is not None and self.opts.terminate_started and self.desktop is not None:
            try:
                self.desktop.terminate()
            except Exception:
                pass
            try:
                self.started.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.started.kill()


class MissingError(Exception):
    pass


class FailedError(Exception):
    pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pipe", required=True)
    parser.add_argument("--headless", action="store_true")
    parser.add_argument("--profile")
    parser.add_argument("--soffice")
    parser.add_argument("--terminate-started", action="store_true")
    parser.add_argument("--timeout", type=float, default=60.0)
    opts = parser.parse_args()
    office = Office(opts)
    commands = {
        "connect": office.connect,
        "open": office.open,
        "set": office.set,
        "goto": office.goto,
        "show": office.show,
        "save": office.save,
        "close": office.close,
        "release": office.release,
        "print": office.print_file,
    }
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        try:
            request = json.loads(line)
            name, args = request[0], request[1:]
        except (ValueError, IndexError, TypeError):
            error("failed", "bad command line")
            continue
        if name == "quit":
            office.quit()
            reply("ok")
            return 0
        handler = commands.get(name)
        if handler is None:
            error("failed", "unknown command " + str(name))
            continue
        try:
            handler(*args)
            reply("ok")
        except MissingError as e:
            error("missing", str(e))
        except FailedError as e:
            error("failed", str(e))
        except Exception as e:  # UNO exceptions carry their text in Message
            error("failed", getattr(e, "Message", "") or repr(e))
    office.quit()
    return 0


if __name__ == "__main__":
    sys.exit(main())
