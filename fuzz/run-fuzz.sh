#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer and runs each for a bounded time with a seed
# corpus: the three import readers (seeds from the test data), the whole well (fuzz/well:
# open, paint and every export; seeds made from the demo well) and the live WITS feed (fuzz/wits:
# a byte stream cut into reads, written into a well in memory; or a map file). Every input has a
# time limit, so a loop that does not end counts as a failure.
#   fuzz/run-fuzz.sh [SECONDS_PER_TARGET]      (default 60)
# The build goes to $ZEL_FUZZ_BUILD (default build-fuzz in the repository). A crash leaves the
# failing input in that directory and makes the script exit non-zero.
set -eu
SECONDS_PER_TARGET=${1:-60}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${ZEL_FUZZ_BUILD:-$ROOT/build-fuzz}
TESTDATA=$ROOT/testdata

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DZEL_FUZZ=ON -DZEL_BUILD_GUI=OFF \
  -DZEL_BUILD_TESTS=OFF -DZEL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" --target fuzz_las fuzz_ascii fuzz_qdump fuzz_well fuzz_well_seeds fuzz_wits -- -j2

CORPUS=$BUILD/fuzz-corpus
rm -rf "$CORPUS"
mkdir -p "$CORPUS/las" "$CORPUS/ascii" "$CORPUS/qdump" "$CORPUS/wits"
if [ -d "$TESTDATA/las" ]; then
  find "$TESTDATA/las" -type f -iname '*.las' -size -64k -exec cp {} "$CORPUS/las/" \;
fi
printf '\001\000\006depth gas rop\n1000.0,12.5,3\n1001 1.5E+02 4\n12-05-2004 1 2\n' > "$CORPUS/ascii/seed1"
printf '\000\000\017Line 1 x\n1000 900 5 6 7\n1002 901 5 6 7\n1004 0 1 2 3\n' > "$CORPUS/ascii/seed2"
printf '\0001000.0, 12.5, 30\r\n1000.5 13 31\r\n' > "$CORPUS/qdump/seed1"
printf '\0011001 1 2\n3\n1002,4,5,6\n\n' > "$CORPUS/qdump/seed2"
"$BUILD/bin/fuzz_well_seeds" "$CORPUS/well"
# WITS: the first byte cuts the stream into reads (and sets overwrite), the second picks a map file ("M").
printf '\007F&&\r\n01081010.5\r\n011312.5\r\n014040\r\n121255\r\n!!\r\nnoise\r\n&&\n01081010.2\n0140 9\n!!\n' > "$CORPUS/wits/seed1"
printf '\201F&&\r\n01081011\r\n0140x\r\n&&\r\n01081010\r\n01401\r\n!!\r&&\r0108 1200\r0113 3\r!!\r' > "$CORPUS/wits/seed2"
printf '\000Mdepth=0110 # hole depth\n0113=.ROP mean\n0140=.GAS max\noverwrite=yes\n' > "$CORPUS/wits/seed3"

status=0
for t in las ascii qdump well wits; do
  # A packed well holds a 13100-byte header extension besides its records and curves.
  max_len=65536
  [ "$t" = well ] && max_len=131072
  echo "== fuzz_$t for ${SECONDS_PER_TARGET}s"
  (cd "$BUILD" && "$BUILD/bin/fuzz_$t" -max_total_time="$SECONDS_PER_TARGET" -max_len="$max_len" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 "$CORPUS/$t") || status=1
done
exit $status
