#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Needs no display.
#   1. the program and the checker as shipped (gcc, build/), benchmarks compiled
#   2. every test suite, built with clang under AddressSanitizer +
#      UndefinedBehaviorSanitizer (build-sanitized/), which also holds the
#      fuzz targets: their seeds replayed and a short run of each
#   3. the pattern generator's tests and the check that gl.dat regenerates
#      byte for byte (tools/patterns/check.sh)
#   4. the smoke test: the real program on a virtual X server
#   5. the dictionary generator: its tests and the byte-for-byte regeneration check (tools/dict/check.sh)
#   6. the Debian package: lintian, its metadata, and both programs run from it unpacked
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

bash scripts/build.sh build -DYINJIAN_BUILD_TESTS=OFF

# One instrumented build serves the suites and the fuzzers: clang builds it
# several times faster than gcc, and the fuzzers need clang anyway.
cmake -S . -B build-sanitized -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DYINJIAN_FUZZ=ON -DYINJIAN_BUILD_BENCH=OFF
cmake --build build-sanitized -j"$(nproc)"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitized --output-on-failure -j"$(nproc)"
bash tests/fuzz/run_fuzzers.sh 20 build-sanitized

bash tools/patterns/check.sh build/bin/yinjian-check

bash tests/smoke/smoke_test.sh build/bin

bash tools/dict/check.sh

bash tests/package/package_test.sh build
