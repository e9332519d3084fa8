#!/usr/bin/env bash
# Builds the Debian package from a build folder whose programs are built and
# checks it as a poet's machine would see it: lintian, the menu entry and the
# AppStream data; then the package unpacked into a temporary root, and both
# programs run from there with a temporary, empty HOME. They must find the
# shipped data, keep the poet's files under HOME and leave the tree as it was.
# A `cmake --install` into an unusual prefix must work the same way.
#   tests/package/package_test.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=$(realpath "${1:-build}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "PACKAGE TEST FAILED: $*" >&2
  exit 1
}

# The committed icons are what their SVG renders to.
bash packaging/icons/render_pngs.sh "$work/icons"
for png in "$work"/icons/*.png; do
  cmp -s "$png" "packaging/icons/$(basename "$png")" \
    || fail "packaging/icons/$(basename "$png") differs from a fresh rendering of yinjian.svg (run packaging/icons/render_pngs.sh)"
done

cmake --build "$build_dir" --target yinjian yinjian-check yinjian_packaging_docs
(cd "$build_dir" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(echo "$work"/package/*.deb)
echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
for needed in fonts-noto-cjk qt6-translations-l10n libqt6widgets6; do
  dpkg-deb -f "$deb" Depends | grep -q "$needed" || fail "Depends lacks $needed"
done
lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports errors"

root=$work/root
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/org.yinjian.Yinjian.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/org.yinjian.Yinjian.metainfo.xml || fail "appstreamcli validate"

tree_state() {
  (cd "$1" && find . -printf '%p %M %s\n' | sort && find . -type f -exec sha256sum {} + | sort)
}
tree_before=$(tree_state "$root")

export HOME=$work/home
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_DATA_DIRS
mkdir -p "$HOME"
user_dir=$HOME/.local/share/yinjian
poem=$'清明时节雨纷纷\n路上行人欲断魂\n借问酒家何处有\n牧童遥指杏花村'
pattern=七绝·平起首句入韵

# The checker marks from the shipped dictionaries and starts the poet's files.
checked=$(printf '%s\n' "$poem" | "$root/usr/bin/yinjian-check" --pattern "$pattern") \
  || fail "yinjian-check did not run from the unpacked tree"
[[ $(head -1 <<<"$checked") == $'清明时节雨纷纷\t⊙○⊙●●○△\t○○○●●○○\t'* ]] \
  || fail "yinjian-check did not mark from the shipped dictionary: $(head -1 <<<"$checked")"
cmp -s "$user_dir/gl.dat" "$root/usr/share/yinjian/gl.dat" || fail "the user's gl.dat is not a copy of the shipped one"
[[ -f $user_dir/sc.dat && ! -s $user_dir/sc.dat ]] || fail "the user's sc.dat was not started empty"

# It reads the poet's own pattern library; --data-dir still wins.
printf '自家格\r\n○○○●●○○\r\n\r\n' | iconv -f UTF-8 -t GBK >>"$user_dir/gl.dat"
printf '%s\n' "$poem" | "$root/usr/bin/yinjian-check" --pattern 自家格 >/dev/null \
  || fail "yinjian-check does not read the user's pattern library"
if printf '%s\n' "$poem" | "$root/usr/bin/yinjian-check" --data-dir "$root/usr/share/yinjian" --pattern 自家格 \
  >/dev/null 2>&1; then
  fail "--data-dir did not win over the user's folder"
fi

# The program starts from the tree, shows its window and ends cleanly; the
# user's libraries it opens are the ones above, left as they were.
user_before=$(tree_state "$user_dir")
SMOKE_OUT=$work/smoke bash tests/smoke/smoke_test.sh "$root/usr/bin" || fail "the program did not run from the unpacked tree"
[[ $(tree_state "$user_dir") == "$user_before" ]] || fail "starting the program changed the user's files"
[[ $(tree_state "$root") == "$tree_before" ]] || fail "the programs wrote into the unpacked tree"

# The same under any prefix.
prefix=$work/prefix/deep/opt
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
export HOME=$work/other-home
mkdir -p "$HOME"
printf '%s\n' "$poem" | "$prefix/bin/yinjian-check" --pattern "$pattern" >/dev/null \
  || fail "yinjian-check did not run from the prefix $prefix"
[[ -f $HOME/.local/share/yinjian/gl.dat ]] || fail "no user gl.dat after a run from $prefix"
echo "package test passed"
