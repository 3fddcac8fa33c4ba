#!/usr/bin/env bash
# Builds the Debian package with tools/package.sh (lintian included: no
# error but the copyright file's), unpacks it with dpkg -x into a scratch
# root and checks what it holds: the control fields, stripped programs that
# run from the root, the manual pages, the desktop files and icons, the
# changelog.
set -euo pipefail
cd "$(dirname "$0")/../.."

deb=$(bash tools/package.sh | tail -n 1)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

fail() {
  echo "package test: $*" >&2
  exit 1
}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section $(field Section)"
field Depends | grep -q 'libqt6widgets6' || fail "no Qt in Depends: $(field Depends)"
[ "$(field Description | wc -l)" -gt 5 ] || fail "no long description"

# The id and the file type as the top CMakeLists.txt sets them.
id=$(sed -n 's/^set(WEXEL_APP_ID \(.*\))$/\1/p' CMakeLists.txt)
type=$(sed -n 's/^set(WEXEL_GAME_MIME_TYPE \(.*\))$/\1/p' CMakeLists.txt)
[ -n "$id" ] && [ -n "$type" ] || fail "no id or file type in CMakeLists.txt"
type_icon=${type//\//-}
for f in usr/games/wexel usr/games/wexel-search usr/games/wexel-solve \
  usr/share/man/man6/wexel.6.gz usr/share/man/man1/wexel-search.1.gz usr/share/man/man1/wexel-solve.1.gz \
  usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
  usr/share/mime/packages/$id.xml usr/share/doc/wexel/changelog.gz \
  usr/share/icons/hicolor/scalable/apps/$id.svg \
  usr/share/icons/hicolor/scalable/mimetypes/$type_icon.svg; do
  [ -f "$root/$f" ] || fail "not in the package: $f"
done
for size in 16 22 24 32 48 64 128 256; do
  for f in apps/$id.png mimetypes/$type_icon.png; do
    [ -f "$root/usr/share/icons/hicolor/${size}x$size/$f" ] || fail "no ${size}x$size/$f"
  done
done
for program in wexel wexel-solve wexel-search; do
  if readelf -S "$root/usr/games/$program" | grep -q -E '\.symtab|\.debug_'; then
    fail "$program is not stripped"
  fi
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/$program" --version)
  [[ $version == "$program "* ]] || fail "$program --version says '$version'"
done
zcat "$root/usr/share/doc/wexel/changelog.gz" | head -n 1 | grep -q "^wexel (${version#wexel-search }) " ||
  fail "the changelog does not start with this version"
grep -q "type=\"$type\"" "$root/usr/share/mime/packages/$id.xml" || fail "the MIME file lacks $type"
grep -q "^MimeType=$type;" "$root/usr/share/applications/$id.desktop" ||
  fail "the desktop entry does not declare $type"
appstreamcli validate-tree --no-net "$root/usr" >/dev/null || fail "appstreamcli validate-tree"
echo "Package $deb: built, lintian clean but for the copyright file, every file in place."
