#!/usr/bin/env python3
"""Goal lines from a Google Benchmark JSON file.

    bench_goals.py RESULT.json NAME=BENCHMARK:FIELD:OP:LIMIT:UNIT ...

For each goal, the median aggregate of BENCHMARK (run with --benchmark_repetitions) is read:
FIELD is "real_time" or "cpu_time" (converted to UNIT, ms or us) or a counter's name; OP is "<=" or
">=". Prints "GOAL NAME VALUE OP LIMIT UNIT" per goal; a benchmark missing from the file is an
error (exit 1), so that a renamed benchmark cannot pass the guard unseen.
"""
import json
import sys

SCALE = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    runs = json.load(open(argv[1]))["benchmarks"]
    missing = 0
    for goal in argv[2:]:
        name, rest = goal.split("=", 1)
        bench, field, op, limit, unit = rest.rsplit(":", 4)  # benchmark names may hold ":"
        medians = [r for r in runs if r.get("run_name") == bench and r.get("aggregate_name") == "median"]
        if not medians:
            print(f"bench_goals: no median of {bench} in {argv[1]}", file=sys.stderr)
            missing += 1
            continue
        run = medians[0]
        if field in ("real_time", "cpu_time"):
            value = run[field] * SCALE[run["time_unit"]] / SCALE[unit]
        else:
            value = run[field]
        print(f"GOAL {name} {value:.3f} {op} {float(limit):.3f} {unit}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
