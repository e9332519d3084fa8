#!/usr/bin/env bash
# Configures (CMakePresets.json, preset "default") and builds into build/ (or
# the folder given); further arguments go to cmake's configure step, e.g.
# -DYINJIAN_BUILD_TESTS=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
cmake --preset default -B "$build_dir" "${@:2}"
cmake --build "$build_dir" -j"$(nproc)"
