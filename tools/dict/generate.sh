#!/usr/bin/env bash
# Regenerates data/psy.dat, data/zhxy.dat, data/zhty.dat, data/clzy.dat,
# data/charfreq.dat, data/charpairs.dat, data/polyphones.dat and data/README.md
# (and this folder's common-3500.txt and zhxy-review.txt) from pinned inputs:
#   bash tools/dict/generate.sh
# Installs what is missing first (see install-inputs.sh). Running it twice
# gives the same files byte for byte; check.sh verifies the committed ones.
set -euo pipefail
cd "$(dirname "$0")"
bash install-inputs.sh
npm test
node generate.js
