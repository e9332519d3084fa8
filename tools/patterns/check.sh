#!/usr/bin/env bash
# The pattern generator's tests, then the regeneration check: gl.dat, the
# tune index cipai.dat, stanzas.dat, huanyun.dat, yunwei.dat and PATTERNS.md
# rebuilt from the vendored books, the pinned corpus and the committed psy.dat must
# equal the committed files byte for byte. Needs the built checker: check.sh [path/to/yinjian-check].
set -euo pipefail
# The checker's path is taken as given, before leaving the caller's folder.
checker=$(realpath "${1:-$(dirname "$0")/../../build/bin/yinjian-check}")
export YINJIAN_CHECK=$checker
cd "$(dirname "$0")"
npm ci --no-audit --no-fund --loglevel=error
npm test
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
node generate.js --out "$out"
for file in gl.dat cipai.dat stanzas.dat huanyun.dat yunwei.dat PATTERNS.md; do
  if ! cmp "$out/$file" "../../data/$file"; then
    echo "data/$file differs from what tools/patterns generates: run npm run generate and commit the result" >&2
    exit 1
  fi
done
echo "data/gl.dat, data/cipai.dat, data/stanzas.dat, data/huanyun.dat, data/yunwei.dat and data/PATTERNS.md regenerate byte for byte"
