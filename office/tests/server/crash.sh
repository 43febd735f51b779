#!/usr/bin/env bash
# A publish cut short by the death of the server (kill -9 in the middle) leaves every step on the
# server old or new, never torn, and the well marked unfinished so that no pull takes it; after a
# restart the next publish sends only what is missing, and the pull is byte-identical.
# usage: crash.sh ZELCLI SOURCE_DIR WORKDIR
set -u
zelcli=$1 src=$2 work=$3
here="$src/office/tests/server"
. "$here/mariadb.sh"
. "$here/checks.sh"
rm -rf "$work" && mkdir -p "$work" && work=$(cd "$work" && pwd)

server_start office || exit 1
sock=$(server_socket office)
url="mariadb://root@localhost/zel?socket=$sock"
key="100/04-12-048-03W5/00"
mkdir -p "$work/home"
z() { "$zelcli" --home "$work/home" "$@" < /dev/null; }
q() { sql office -N -B -r zel -e "$1"; }
dump() {
    q "SELECT Depth, HEX(Hash) FROM Steps ORDER BY Depth" > "$work/$1.steps"
    q "SELECT Depth, Curve, HEX(Samples) FROM CurveSamples ORDER BY Depth, Curve" > "$work/$1.samples"
}

sql office -e "CREATE DATABASE zel"
"$zelcli" demo "$work/rig/DEMO" --steps 10000 --curves 8 > /dev/null
out=$(z publish "$work/rig/DEMO" --server "$url" 2>&1) || { bad "first publish: $out"; finish; }
dump old
# Nearly every step changes.
z erase "$work/rig/DEMO" --from 1000 --to 20998 --fields lithology,.GAS,.ROP > /dev/null || bad "erase failed"

z publish "$work/rig/DEMO" --server "$url" > "$work/cut.out" 2>&1 &
publisher=$!
i=0
until [ "$(q 'SELECT COUNT(*) FROM Steps WHERE Revision = 2' 2>/dev/null || echo 0)" -gt 0 ]; do
    i=$((i + 1))
    [ $i -gt 3000 ] && break
    sleep 0.01
done
server_kill office
wait $publisher
check "the publish fails when the server dies" 1 "$?"
contains "the failure names the lost link" "was lost" "$(cat "$work/cut.out")"

server_restart office || exit 1
check "the well is marked unfinished" publishing "$(q "SELECT State FROM Wells WHERE WellKey = '$key'")"
sent=$(q 'SELECT COUNT(*) FROM Steps WHERE Revision = 2')
if [ "$sent" -gt 0 ] && [ "$sent" -lt 10000 ]; then
    ok "the server holds part of the publish ($sent steps of revision 2)"
else
    bad "the server was not killed in the middle of the publish: $sent steps of revision 2"
fi
dump mid
out=$(z pull "$key" --server "$url" --out "$work/pulled" 2>&1)
contains "an unfinished well is not pulled" "is not complete" "$out"
check "nothing was pulled" "" "$(ls "$work/pulled" 2>/dev/null)"

out=$(z publish "$work/rig/DEMO" --server "$url" 2>&1) || bad "the publish after the restart: $out"
contains "the next publish finishes the earlier one" "finishing an earlier publish" "$out"
check "the well is complete" complete "$(q "SELECT State FROM Wells WHERE WellKey = '$key'")"
dump new
verdict=$(python3 "$here/torn_steps.py" "$work")
contains "no step is torn" "torn 0" "$verdict"
changed=$(echo "$verdict" | awk '{print $2}') renewed=$(echo "$verdict" | awk '{print $4}')
contains "the second publish sends only what the first did not ($verdict)" \
    "$((changed - renewed)) steps written" "$out"
z pull "$key" --server "$url" --out "$work/pulled" > /dev/null 2>&1 || bad "pull failed"
same_folder "the pulled folder is byte-identical" "$work/rig/DEMO" "$work/pulled/DEMO"

server_stop office
finish
