#!/usr/bin/env bash
# Builds the fuzz preset (clang) and runs every libFuzzer target of tests/fuzz for the given
# seconds each (default 20), over its committed seed corpus. New inputs and any crash go to a
# scratch folder (build/fuzz/runs/<target>), never into the committed corpus.
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
for target in "${targets[@]}"; do
  runs="build/fuzz/runs/$target"
  rm -rf "$runs" && mkdir -p "$runs/corpus"
  echo "fuzz: $target for ${seconds}s"
  if ! "build/fuzz/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -artifact_prefix="$runs/" -print_final_stats=1 \
      "$runs/corpus" "tests/fuzz/corpus/$target" >"$runs/log.txt" 2>&1; then
    failed+=("$target")
    tail -n 40 "$runs/log.txt"
  fi
  grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$runs/log.txt" | tr '\n' ' '
  echo
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: findings in ${failed[*]} (inputs in build/fuzz/runs/<target>/)"
  exit 1
fi
