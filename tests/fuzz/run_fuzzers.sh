#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (or into a build
# folder given, already configured with -DYINJIAN_FUZZ=ON), replays every
# committed seed, then fuzzes each target briefly from its seeds.
#   tests/fuzz/run_fuzzers.sh [seconds per target, default 20] [build folder]
# A long run of one target (new finds stay out of the committed corpus):
#   TMPDIR=/dev/shm build-fuzz/bin/<target> -max_total_time=1800 -timeout=10 <scratch dir> tests/fuzz/corpus/<target>
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-20}
build_dir=${2:-}
if [[ -z $build_dir ]]; then
  build_dir=build-fuzz
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DYINJIAN_FUZZ=ON \
    -DYINJIAN_BUILD_TESTS=OFF -DYINJIAN_BUILD_BENCH=OFF >/dev/null
fi
targets=()
for source in tests/fuzz/*_fuzz.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
artifacts=$build_dir/artifacts
mkdir -p "$artifacts"
# Replays the seeds of one target, then fuzzes it from them.
fuzz_target() {
  local target=$1 seeds=tests/fuzz/corpus/$1
  "$build_dir/bin/$target" "$seeds"/* >"$scratch/$target.replay.log" 2>&1 \
    || { cat "$scratch/$target.replay.log"; return 1; }
  mkdir "$scratch/$target"
  "$build_dir/bin/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$scratch/$target" "$seeds" >"$scratch/$target.log" 2>&1 \
    || { cat "$scratch/$target.log"; echo "failing input kept in $artifacts/"; return 1; }
  echo "== $target: $(ls "$seeds" | wc -l) seeds replayed, then" \
    "$(grep -E '^stat::number_of_executed_units' "$scratch/$target.log" | grep -oE '[0-9]+$') runs in $seconds s"
}

# Two targets at a time, one per core.
failed=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pids=()
  for target in "${targets[@]:i:2}"; do
    fuzz_target "$target" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
done
exit "$failed"
