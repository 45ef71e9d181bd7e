#!/usr/bin/env bash
# bench.sh [PATTERN]: builds release and runs the benchmarks, or those whose names match. Each has a process of its
# own, so that it starts cold and its peak memory is its own. The months are made in TMPDIR, whose disk counts.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build
scripts/build.sh release lumbo_bench

bench=build/release/bench/lumbo_bench
names=$("$bench" --benchmark_list_tests --benchmark_filter="${1:-.}")
[ -n "$names" ] || exit 1

status=0
for name in $names; do
  echo
  echo "== $name (load average $(cut -d' ' -f1 /proc/loadavg))"
  output=$("$bench" --benchmark_filter="^$name\$" 2>&1) || status=1
  grep -q 'ERROR OCCURRED' <<<"$output" && status=1
  grep -F "$name" <<<"$output" || echo "$output"
done
exit $status
