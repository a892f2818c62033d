#!/usr/bin/env bash
# Installs a built tree into a temporary prefix as `cmake --install` would for a player, validates the
# desktop entry and the AppStream metainfo with the distribution's own validators, runs the installed
# game headless once, and builds the Debian package and checks what it holds.
set -euo pipefail
BUILD="$(cd "$1" && pwd)"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/prefix"

fail() {
  echo "install check: $*" >&2
  exit 1
}

cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || {
  cat "$WORK/install.log"
  fail "cmake --install failed"
}
for f in bin/deepline bin/deepline-translations; do
  [ -x "$PREFIX/$f" ] || fail "$f was not installed"
done
desktop=("$PREFIX"/share/applications/*.desktop)
metainfo=("$PREFIX"/share/metainfo/*.metainfo.xml)
[ -f "${desktop[0]}" ] || fail "no desktop entry under share/applications"
[ -f "${metainfo[0]}" ] || fail "no metainfo under share/metainfo"
for size in 16 32 48 64 128 256; do
  icon="$PREFIX/share/icons/hicolor/${size}x${size}/apps/deepline.png"
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not a ${size}x${size} PNG"
done
desktop-file-validate "${desktop[0]}" || fail "the desktop entry does not validate"
appstreamcli validate --no-net --explain "${metainfo[0]}" >"$WORK/appstream.log" 2>&1 || {
  cat "$WORK/appstream.log"
  fail "the metainfo does not validate"
}

# The installed game, away from the source tree: its version, then a short headless run in a fresh folder.
version="$(cd "$WORK" && "$PREFIX/bin/deepline" --version)"
case "$version" in
  "deepline "[0-9]*) ;;
  *) fail "--version printed \"$version\"" ;;
esac
(cd "$WORK" && "$PREFIX/bin/deepline" --headless --frames 900 --data-dir "$WORK/data") >"$WORK/run.log" 2>&1 || {
  cat "$WORK/run.log"
  fail "the installed game did not run headless"
}
languages="$("$PREFIX/bin/deepline-translations" list "$WORK/data/Translation")" || fail "the installed game wrote no translation folder"
echo "$languages" | grep -q "^en" || fail "the installed game wrote no English translation file"
echo "$languages" | grep -q "^ru" || fail "the installed game wrote no Russian translation file"

# The Debian package holds the same files under /usr.
(cd "$WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/deb") >"$WORK/cpack.log" 2>&1 || {
  cat "$WORK/cpack.log"
  fail "cpack -G DEB failed"
}
deb=("$WORK"/deb/*.deb)
[ -f "${deb[0]}" ] || fail "cpack made no .deb"
contents="$(dpkg-deb --contents "${deb[0]}")"
for f in ./usr/bin/deepline ./usr/bin/deepline-translations ./usr/share/metainfo/ ./usr/share/applications/ \
  ./usr/share/icons/hicolor/256x256/apps/deepline.png; do
  echo "$contents" | grep -q " $f" || fail "the package lacks $f"
done
dpkg-deb --field "${deb[0]}" Depends | grep -q "libsdl2" || fail "the package does not depend on SDL2"
echo "Installed $version, its desktop entry and metainfo valid, and built $(basename "${deb[0]}")."
