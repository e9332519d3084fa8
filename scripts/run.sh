#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build -DYINJIAN_BUILD_TESTS=OFF -DYINJIAN_BUILD_BENCH=OFF
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting on a virtual X server (xvfb-run); nothing will be visible." >&2
  exec xvfb-run -a -s "-screen 0 1280x800x24" ./build/bin/yinjian
fi
exec ./build/bin/yinjian
