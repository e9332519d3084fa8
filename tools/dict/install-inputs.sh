#!/usr/bin/env bash
# Installs the generator's pinned inputs when missing: the Debian packages
# at the versions the shipped files were built from, and the npm packages of
# package-lock.json (the corpus among them, which the tests read too).
# Debian 12; as root or with sudo.
set -euo pipefail
cd "$(dirname "$0")"

declare -A pinned=(
  [rime-data-zyenpheng]=0.0~git20210926.582e144-3
  [unicode-data]=15.0.0-1
  [opencc]=1.1.6+ds1-1
)
tools=(bzip2)
command -v node >/dev/null || tools+=(nodejs npm)

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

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
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${wanted[@]}"
fi

npm ci --no-audit --no-fund --loglevel=error
