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
# Warnings fail this build (CMakePresets.json, preset "sanitized").
cmake --preset sanitized
cmake --build --preset sanitized -j"$(nproc)"
ctest --preset sanitized -j"$(nproc)"
bash tests/fuzz/run_fuzzers.sh 20 build-sanitized

bash tools/patterns/check.sh build/bin/yinjian-check

bash tests/smoke/smoke_test.sh build/bin

bash tools/dict/check.sh

bash tests/package/package_test.sh build
