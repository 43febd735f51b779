#!/usr/bin/env bash
# The office benchmark against a private MariaDB server started here (the test servers' settings
# of office/tests/server/mariadb.sh, with a 1 GB buffer pool as an office server has), beside the
# time the mariadb client takes to load the SQL export of the same well into the same server.
# Wall times, and the CPU seconds of the client and of the server, for each.
# usage: bash bench/office/run-bench.sh [BUILD_DIR] [repetitions]
set -eu
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
reps=${2:-3}
. "$root/office/tests/server/mariadb.sh"
work="$build/bench/office"
server_start bench --innodb-buffer-pool-size=1G
pid=${zel_pid[bench]}
url="mariadb://root@localhost/bench?socket=$(server_socket bench)"
ZEL_BENCH_SERVER_PID=$pid "$build/bench/office_bench" "$url" "$work" "$reps" > "$work.times"
head -n 1 "$work.times"

cpu() { awk '{ print ($14 + $15) / '"$(getconf CLK_TCK)"' }' "/proc/$1/stat"; }
# The SQL export of the same well, loaded by the mariadb client (it makes its own database).
"$build/bin/zelcli" export-db "$work/BIGWELL" "$work/sql" --sql > /dev/null
: > "$work.load"
for i in $(seq "$reps"); do
    before=$(cpu "$pid")
    TIMEFORMAT="%R %U %S"
    t=$( { time sql bench < "$work/sql/sql.ddl" > /dev/null; } 2>&1 )
    echo "$t $before $(cpu "$pid")" >> "$work.load"
done
python3 - "$work.times" "$work.load" <<'PY'
import statistics, sys
rows = {}
for line in open(sys.argv[1]).read().splitlines()[1:]:
    name, wall, client, server = line.split()
    rows[name] = (float(wall), float(client), float(server))
loads = []
for line in open(sys.argv[2]):
    real, user, system, before, after = map(float, line.split())
    loads.append((real, user + system, after - before))
load = tuple(statistics.median(x[i] for x in loads) for i in range(3))
print("%-18s %9s %12s %12s %14s %14s" % ("", "wall s", "client CPU s", "server CPU s", "wall ratio", "CPU ratio"))
for name, (wall, client, server) in list(rows.items()) + [("mariadb < sql.ddl", load)]:
    print("%-18s %9.3f %12.3f %12.3f %14.3f %14.3f" % (name, wall, client, server, wall / load[0],
                                                     (client + server) / (load[1] + load[2])))
PY
server_stop bench
