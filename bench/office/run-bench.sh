#!/usr/bin/env bash
# The office benchmark against a private MariaDB server started here, beside the time the mariadb
# client takes to load the SQL export of the same well into the same server. Wall times, and the
# CPU seconds of the client and of the server, for each.
# The server runs as an office's would: every commit on disk before it is acknowledged
# (innodb_flush_log_at_trx_commit=1, the doublewrite buffer on), a 1 GB buffer pool and a redo log
# large enough that a publish does not wait for checkpoints. ZEL_BENCH_SERVER_OPTIONS replaces these
# options (the test servers' relaxed ones, for instance: "--innodb-flush-log-at-trx-commit=2
# --innodb-doublewrite=0", which lose the last second of commits in a power cut).
# ZEL_BENCH_LOAD_REPETITIONS sets how often the SQL export is loaded (as often as the office runs
# otherwise): with durable commits the mariadb client's load commits row by row and takes minutes.
# ZEL_BENCH_PROFILE=1 turns the server's performance schema on and prints, after the runs, where
# the server spent its time, statement by statement.
# usage: bash bench/office/run-bench.sh [BUILD_DIR] [repetitions]
set -eu
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
reps=${2:-3}
. "$root/office/tests/server/mariadb.sh"
work="$build/bench/office"
options=${ZEL_BENCH_SERVER_OPTIONS:---innodb-flush-log-at-trx-commit=1 --innodb-doublewrite=1 --innodb-buffer-pool-size=1G --innodb-log-file-size=1G}
if [ "${ZEL_BENCH_PROFILE:-0}" = 1 ]; then
    options="$options --performance-schema=ON --performance-schema-instrument=wait/io/file/innodb/%=ON"
fi
echo "server options: $options"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
# shellcheck disable=SC2086
server_start bench $options
pid=${zel_pid[bench]}
url="mariadb://root@localhost/bench?socket=$(server_socket bench)"
ZEL_BENCH_SERVER_PID=$pid "$build/bench/office_bench" "$url" "$work" "$reps" > "$work.times"
head -n 1 "$work.times"
if [ "${ZEL_BENCH_PROFILE:-0}" = 1 ]; then
    echo "server time by statement (the office runs, seconds; rows):"
    # Prepared executions are summed under statement/com/Execute; commits under statement/sql/commit.
    sql bench -N -B -e "SELECT ROUND(SUM_TIMER_WAIT / 1e12, 3), COUNT_STAR, EVENT_NAME
        FROM performance_schema.events_statements_summary_global_by_event_name
        WHERE COUNT_STAR > 0 ORDER BY SUM_TIMER_WAIT DESC LIMIT 8"
    sql bench -N -B -e "SELECT ROUND(SUM_TIMER_WAIT / 1e12, 3), COUNT_STAR, EVENT_NAME
        FROM performance_schema.events_waits_summary_global_by_event_name
        WHERE COUNT_STAR > 0 AND EVENT_NAME LIKE 'wait/io/file/innodb/%' ORDER BY SUM_TIMER_WAIT DESC LIMIT 6"
fi

cpu() { awk '{ print ($14 + $15) / '"$(getconf CLK_TCK)"' }' "/proc/$1/stat"; }
# The SQL export of the same well, loaded by the mariadb client (it makes its own database).
"$build/bin/zelcli" export-db "$work/BIGWELL" "$work/sql" --sql > /dev/null
: > "$work.load"
for i in $(seq "${ZEL_BENCH_LOAD_REPETITIONS:-$reps}"); do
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
# The goals (wall seconds), collected by tools/bench_guard.sh.
for name, limit in (("publish", 10.0), ("republish", 0.5), ("pull", 5.0)):
    print("GOAL office_%s_s %.3f <= %.3f s" % (name, rows[name][0], limit))
PY
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
server_stop bench
