#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Needs no display.
#   1. the test suites (build/); the pattern generator's tests and the check
#      that gl.dat regenerates byte for byte (tools/patterns/check.sh)
#   2. the same suites under AddressSanitizer + UndefinedBehaviorSanitizer (build-asan/)
#   3. the fuzz targets: seed replay and a short run of each (build-fuzz/)
#   4. the smoke test: the real program on a virtual X server
#   5. the Debian package: lintian, its metadata, and both programs run from it unpacked
#   5. the dictionary generator: its tests and the byte-for-byte regeneration check (tools/dict/check.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

bash scripts/build.sh build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
bash tools/patterns/check.sh build/bin/yinjian-check

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DYINJIAN_SANITIZE=ON -DYINJIAN_BUILD_BENCH=OFF
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

bash tests/fuzz/run_fuzzers.sh 20

bash tests/smoke/smoke_test.sh build/bin

bash tools/dict/check.sh

bash tests/package/package_test.sh build
