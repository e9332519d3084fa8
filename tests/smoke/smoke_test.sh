#!/usr/bin/env bash
# Starts the real program on a virtual X server (real xcb platform, real
# fonts), waits for its main window, takes a screenshot, checks that it is
# not blank, and closes the program through its close button.
#   tests/smoke/smoke_test.sh [bin folder]   (default: build/bin)
# A bin folder with the data beside the program runs from a copy, so no data
# is touched; an installed tree's bin runs where it is (it writes only under
# HOME). SMOKE_OUT names the folder for the log and screenshot.
set -euo pipefail
cd "$(dirname "$0")/../.."
bin_dir=$(realpath "${1:-build/bin}")
if [[ -z "${SMOKE_ON_XVFB:-}" ]]; then
  SMOKE_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if compgen -G "$bin_dir/*.dat" >/dev/null; then
  cp "$bin_dir/yinjian" "$bin_dir"/*.dat "$work/"
  program=$work/yinjian
else
  program=$bin_dir/yinjian
fi
out_dir=${SMOKE_OUT:-$(dirname "$bin_dir")/smoke}
mkdir -p "$out_dir"
screenshot=$out_dir/screenshot.png
window_tool=tests/smoke/x11_window.py
# The first python3 on PATH may be a private one without Debian's xlib.
python=
for candidate in $(type -ap python3); do
  if "$candidate" -c 'import Xlib' 2>/dev/null; then python=$candidate; break; fi
done
[[ -n "$python" ]] || { echo "SMOKE FAILED: no python3 on PATH has python3-xlib" >&2; exit 1; }
unset QT_QPA_PLATFORM

"$program" >"$out_dir/yinjian.log" 2>&1 &
pid=$!
fail() {
  echo "SMOKE FAILED: $*" >&2
  cat "$out_dir/yinjian.log" >&2
  kill -TERM "$pid" 2>/dev/null || true
  exit 1
}

window=$("$python" "$window_tool" wait "吟笺" 30) || fail "the main window did not appear"
# The window is mapped before its first paint has landed; give it a moment.
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"

import -window root "$screenshot"
deviation=$(identify -format '%[fx:standard_deviation]' "$screenshot")
colours=$(identify -format '%k' "$screenshot")
echo "screenshot $screenshot: standard deviation $deviation, $colours colours"
awk -v d="$deviation" -v c="$colours" 'BEGIN { exit !(d > 0.02 && c > 50) }' \
  || fail "the screenshot is blank"

"$python" "$window_tool" close "$window"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program did not end after its main window was closed"
fi
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the program ended with status $status"
echo "smoke test passed: window $window shown, painted and closed cleanly"
