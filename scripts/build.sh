#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given); further arguments
# go to cmake's configure step, e.g. -DYINJIAN_BUILD_TESTS=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${@:2}"
cmake --build "$build_dir" -j"$(nproc)"
