#!/bin/sh
# A short print job through a real print server: Debian's cupsd started with a configuration of
# its own and a private socket, a queue with the CUPS-PDF driver, "zelcli print --printer" sending
# to it through libcups, and the PDF that arrives read back with poppler.
#
# Run as root, the queue uses the cups-pdf backend itself (it refuses to run without root): the
# backend's per-queue settings file is written into /etc/cups for the run and removed afterwards.
# Run as another user, cupsd runs unprivileged and the queue, with the same driver and filters,
# prints into a file; the PostScript that arrives is turned into PDF with ghostscript the way the
# cups-pdf backend does it.
# The window program's path (Qt's printing support, QPrinter) is checked too when its test
# program is given.
# usage: check_cups.sh ZELCLI WORKDIR [WINDOW_PRINT_TEST]
set -eu
zelcli=$1 work=$2 window=${3:-}
cupsd=/usr/sbin/cupsd
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$cupsd" ] || { echo "no cupsd (Debian package cups-daemon)"; exit 1; }
[ -f "$ppd" ] || { echo "no CUPS-PDF driver (Debian package printer-driver-cups-pdf)"; exit 1; }
for tool in lpadmin lpstat pdfinfo pdftotext gs; do
    command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }
done
rm -rf "$work" && mkdir -p "$work"
# The server's files live in a short private folder: a socket path may not exceed 107 bytes.
private=$(mktemp -d /tmp/zel-cups.XXXXXX)
chmod 755 "$private"
queue=ZelLog$$
pid=""
queueconf=""
stop() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    [ -n "$queueconf" ] && rm -f "$queueconf"
    cp "$private/log/error_log" "$work/cupsd-error_log" 2>/dev/null || true
    rm -rf "$private"
}
trap stop EXIT INT TERM

mkdir -p "$private/conf/ppd" "$private/spool" "$private/cache" "$private/state" "$private/tmp" "$private/log" \
    "$private/out"
chmod 1777 "$private/tmp" "$private/out"
cat > "$private/conf/cupsd.conf" <<EOF
Listen $private/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat > "$private/conf/cups-files.conf" <<EOF
ServerRoot $private/conf
RequestRoot $private/spool
CacheDir $private/cache
StateDir $private/state
TempDir $private/tmp
AccessLog $private/log/access_log
ErrorLog $private/log/error_log
PageLog $private/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
Sandboxing Relaxed
EOF
if [ "$(id -u)" = 0 ]; then
    mode=cups-pdf
    device="cups-pdf:/$queue"
    queueconf=/etc/cups/cups-pdf-$queue.conf
    cat > "$queueconf" <<EOF
Out $private/out
AnonDirName $private/out
Spool $private/tmp
Log $private/log
Grp root
Label 0
EOF
else
    mode=file
    device="file://$private/out/job.ps"
    echo "FileDevice Yes" >> "$private/conf/cups-files.conf"
    echo "SystemGroup $(id -gn)" >> "$private/conf/cups-files.conf"
fi
echo "print server: $mode"

"$cupsd" -f -c "$private/conf/cupsd.conf" -s "$private/conf/cups-files.conf" > "$work/cupsd.log" 2>&1 &
pid=$!
CUPS_SERVER=$private/cups.sock
export CUPS_SERVER
i=0
until lpstat -r 2>/dev/null | grep -q "is running"; do
    i=$((i + 1))
    if [ $i -gt 60 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "the print server did not start"; cat "$work/cupsd.log" "$private/log/error_log" 2>/dev/null; exit 1
    fi
    sleep 0.5
done
lpadmin -p "$queue" -E -v "$device" -P "$ppd" -o PageSize=Letter -o pdftops-renderer-default=pdftocairo -L "Test bench" 2>/dev/null
lpstat -p "$queue" > /dev/null

fail=0
ok() { echo "ok   $1"; }
bad() { echo "FAIL $1"; fail=1; }

"$zelcli" demo "$work/DEMO" --steps 200 > /dev/null

# Waits until the queue is empty and the job's output has arrived; converts it to PDF as the
# cups-pdf backend does when the queue printed into a file.
arrive() { # arrive NAME: leaves $work/NAME.pdf
    arrived=""
    i=0
    while [ $i -lt 120 ]; do
        if [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; then
            arrived=$(find "$private/out" -type f \( -name "*.pdf" -o -name "*.ps" \) -size +0 | head -n 1)
            [ -n "$arrived" ] && break
        fi
        i=$((i + 1))
        sleep 0.5
    done
    if [ -z "$arrived" ]; then
        bad "the $1 job arrived"; tail -n 40 "$private/log/error_log" 2>/dev/null || true; return 1
    fi
    ok "the $1 job arrived ($(basename "$arrived"))"
    if [ "$mode" = file ]; then
        gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="$work/$1.pdf" "$arrived"
    else
        cp "$arrived" "$work/$1.pdf"
    fi
    rm -f "$arrived"
}

# What arrived reads as a log body.
readsAsLog() { # readsAsLog NAME
    pdftotext -layout "$work/$1.pdf" "$work/$1.txt"
    for text in "DATATRACK 1" "DEPTH" "GRAIN SIZE" "1050"; do
        grep -qF "$text" "$work/$1.txt" && ok "the $1 job reads '$text'" || bad "the $1 job reads '$text'"
    done
}

# The command line: the PDF it draws is handed to the queue through libcups.
if "$zelcli" print "$work/DEMO" --out "$work/sent.pdf" --printer "$queue" --no-header --to 1100 --copies 1; then
    ok "zelcli print --printer $queue"
else
    bad "zelcli print --printer $queue"
fi
[ -s "$work/sent.pdf" ] && ok "the PDF that was sent is kept" || bad "the PDF that was sent is kept"
arrive command-line
lpstat -W completed -o "$queue" > "$work/completed.txt" 2>&1 || true
grep -q "$queue" "$work/completed.txt" && ok "the server lists the job as completed" || bad "the server lists the job as completed"
pages=$(pdfinfo "$work/command-line.pdf" | sed -n 's/^Pages: *//p')
sent=$(pdfinfo "$work/sent.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = "$sent" ] && ok "as many pages arrived as were sent ($pages)" || bad "pages: $pages arrived, $sent sent"
readsAsLog command-line

# The window program: the dialog prints through QPrinter onto the same queue.
if [ -n "$window" ]; then
    if ZEL_TEST_QUEUE=$queue QT_QPA_PLATFORM=offscreen "$window" > "$work/window.log" 2>&1; then
        ok "the print dialog printed to $queue"
    else
        bad "the print dialog printed to $queue"; cat "$work/window.log"
    fi
    arrive window
    readsAsLog window
fi

[ $fail = 0 ] && echo "print server checks passed"
exit $fail
