#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# and only those that are missing. Runs as root, or through sudo otherwise.
set -euo pipefail

as_root=()
if ((EUID != 0)); then
  as_root=(sudo)
fi

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk qt6-translations-l10n
  xvfb xauth imagemagick poppler-utils python3-xlib
  clang libclang-rt-dev
  dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin
  nodejs
)
# npm comes with NodeSource's nodejs; Debian's own nodejs needs the npm package.
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
