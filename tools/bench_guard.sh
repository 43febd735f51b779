#!/bin/bash
# Runs every benchmark that has a goal and fails when a figure passes it. Run by hand on a machine
# as quiet as you can get (not in CI: times on a shared machine drift), after a Release or
# RelWithDebInfo build with the benchmarks (the default):
#   bash tools/bench_guard.sh [BUILD_DIR]
# Each benchmark prints "GOAL name value <=|>= limit unit" lines (the ratio benchmarks measure their
# reference in the same run); the Google Benchmark programs are read through tools/bench_goals.py.
# A benchmark that fails or prints none of its goals fails the guard too.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
bench=$build/bench
out=$(mktemp -d "${TMPDIR:-/tmp}/zel-bench-guard-XXXXXX")
trap 'rm -rf "$out"' EXIT
failed=0

# run NAME COMMAND...: runs a benchmark, keeps its output, counts a failure.
run() {
    local name=$1
    shift
    echo "== $name: $*"
    if ! "$@" > "$out/$name.txt" 2>&1; then
        echo "   $name failed:"
        sed 's/^/   /' "$out/$name.txt" | tail -20
        failed=1
    fi
    grep -v '^GOAL ' "$out/$name.txt" | grep -E 'goal|ratio' | sed 's/^/   /'
}

# gbench NAME PROGRAM GOALS...: a Google Benchmark program, medians of 5 repetitions.
gbench() {
    local name=$1 program=$2
    shift 2
    run "$name-run" "$bench/$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_out="$out/$name.json" --benchmark_out_format=json
    python3 "$here/tools/bench_goals.py" "$out/$name.json" "$@" > "$out/$name.txt" 2>&1 || failed=1
    cat "$out/$name.txt" | sed 's/^/   /'
}

# The reference-ratio benchmarks.
run import "$bench/import_bench"
run las_export "$bench/export_las_bench"
run backup "$bench/transfer_bench" 5
run print "$bench/print_bench"
run print_long "$bench/print_bench" --benchmark_filter=BM_PrintLongWell

# The guards with absolute goals.
gbench repaint render_bench 'repaint_ms=BM_RepaintLongEightCurveWell:real_time:<=:8:ms'
gbench edit editing_bench 'edit_press_ms=BM_PressPlacesLithology:real_time:<=:4:ms' \
    'edit_drag_ms=BM_PaintDragStep:real_time:<=:4:ms'
gbench open wellstore_bench 'open_ms=OpenWell/0:real_time:<=:50:ms' 'open_empty_ms=OpenWell/1:real_time:<=:50:ms'
gbench wits wits_bench 'wits_frames_per_s=ParseFrames:frames_per_s:>=:200000:frames/s' \
    'wits_frame_to_file_ms=FrameToCurveFile/iterations:15/manual_time:real_time:<=:50:ms'
if command -v xvfb-run > /dev/null; then
    run startup xvfb-run -a "$bench/startup_bench" 5
    gbench wits_window wits_window_bench \
        'wits_frame_to_track_ms=FrameToRepaintedTrack/iterations:15/manual_time:real_time:<=:100:ms'
else
    echo "== startup: xvfb-run is not installed"
    failed=1
fi
if command -v mariadbd > /dev/null || [ -x /usr/sbin/mariadbd ]; then
    run office bash "$here/bench/office/run-bench.sh" "$build" 3
else
    echo "== office: MariaDB is not installed"
    failed=1
fi

echo
echo "== goals"
cat "$out"/*.txt | grep '^GOAL ' | sort -u > "$out/goals"
python3 - "$out/goals" <<'PY' || failed=1
import sys
over = 0
for line in open(sys.argv[1]):
    _, name, value, op, limit, unit = line.split()
    value, limit = float(value), float(limit)
    ok = value <= limit if op == "<=" else value >= limit
    over += not ok
    print("%-26s %12.3f %2s %10.3f %-9s %s" % (name, value, op, limit, unit, "ok" if ok else "** FAILS **"))
sys.exit(1 if over else 0)
PY
# Every benchmark above must have said something about its goals.
for goal in import_las20 import_las20_wrapped import_las30 import_las20_peak_mib las2_export las3_export \
    backup_vs_7zip print_demo_cpu_s print_per_page_ratio print_long_cpu_s repaint_ms edit_press_ms edit_drag_ms \
    open_ms wits_frames_per_s wits_frame_to_file_ms wits_frame_to_track_ms startup_ms office_publish_s \
    office_republish_s office_pull_s; do
    grep -q "^GOAL $goal " "$out/goals" || { echo "no figure for the goal $goal"; failed=1; }
done
[ "$failed" = 0 ] && echo "bench_guard: every goal met" || echo "bench_guard: FAILED"
exit "$failed"
