#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing Wexel need.
# Only missing packages are installed; nothing happens when all are present.
set -euo pipefail

packages=(
  # compiler and build
  g++ cmake ninja-build pkg-config
  # the Qt 6 front end, with the offscreen and xcb platform plugins and a font
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev fonts-dejavu-core
  # the translations: compiling them, Qt's own dialog texts, and a font with
  # Japanese and Chinese glyphs for the test that measures the texts
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei
  # unit tests and the benchmark
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # the fuzz target (libFuzzer ships with clang's runtime)
  clang libclang-rt-dev
  # the end-to-end runs in a real X server
  xvfb xauth xdotool
  # a close request sent as a window manager sends it (Xlib)
  libx11-dev
  # checking the installed desktop entry, metainfo, icons, file type and
  # manual pages (xdg-mime asks File::MimeInfo outside a desktop session)
  desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils libfile-mimeinfo-perl
  man-db gzip
  # the Debian package: its dependencies, its check, its unpacking
  dpkg-dev lintian binutils
  # the accessibility tests: a D-Bus session with the AT-SPI bus
  dbus dbus-bin at-spi2-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
