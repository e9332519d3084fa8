#!/usr/bin/env bash
# The generator's tests, then the regeneration check: every file it writes
# is rebuilt from the pinned inputs into a temporary folder and compared
# byte for byte with the committed one. Part of scripts/test.sh.
#   bash tools/dict/check.sh
set -euo pipefail
cd "$(dirname "$0")"
bash install-inputs.sh
npm test

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
node generate.js "$out" >/dev/null

differing=()
for file in psy.dat zhxy.dat zhty.dat clzy.dat charfreq.dat charpairs.dat polyphones.dat README.md; do
  cmp -s "$out/$file" "../../data/$file" || differing+=("data/$file")
done
for file in common-3500.txt zhxy-review.txt; do
  cmp -s "$out/$file" "$file" || differing+=("tools/dict/$file")
done
if ((${#differing[@]})); then
  echo "Regenerating from the pinned inputs changes: ${differing[*]}" >&2
  echo "(bash tools/dict/generate.sh rewrites them; commit the result if the change is meant.)" >&2
  exit 1
fi
echo "tools/dict: tests pass; the generated files match the committed ones byte for byte."
