#!/usr/bin/env bash
# Regenerates data/psy.dat, data/zhxy.dat and data/README.md (and this
# folder's common-3500.txt and zhxy-review.txt) from pinned inputs:
#   bash tools/dict/generate.sh
# As root on Debian 12; installs what is missing first. Running it twice
# gives the same files byte for byte.
set -euo pipefail
cd "$(dirname "$0")"

# Debian packages and the versions the shipped files were built from.
declare -A pinned=(
  [rime-data-zyenpheng]=0.0~git20210926.582e144-3
  [unicode-data]=15.0.0-1
  [opencc]=1.1.6+ds1-1
)
tools=(bzip2)
command -v node >/dev/null || tools+=(nodejs npm)

installed_version() {
  dpkg-query -W -f='${Status} ${Version}' "$1" 2>/dev/null | sed -n 's/^install ok installed //p'
}

wanted=()
for package in "${!pinned[@]}"; do
  [[ "$(installed_version "$package")" == "${pinned[$package]}" ]] || wanted+=("$package=${pinned[$package]}")
done
for package in "${tools[@]}"; do
  [[ -n "$(installed_version "$package")" ]] || wanted+=("$package")
done
if ((${#wanted[@]})); then
  echo "Installing: ${wanted[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${wanted[@]}"
fi

npm ci --no-audit --no-fund --loglevel=error
node --test test/
node generate.js
