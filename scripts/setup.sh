#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pragwerk
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs everything the build, the tests and the game need on Debian 12.
# Safe to run again: it only calls apt-get when a package is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ make pkg-config
  # Qt 6: widgets, SVG icons, the help system, German translations
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
  qt6-svg-dev libqt6svg6 qt6-l10n-tools qt6-translations-l10n qt6-qpa-plugins
  qt6-documentation-tools libqt6sql6-sqlite
  # tests, benchmarks, fuzzing
  libgtest-dev googletest libbenchmark-dev clang libclang-rt-14-dev llvm
  # headless runs and desktop checks
  xvfb xauth fonts-dejavu-core desktop-file-utils appstream dpkg-dev file
  # the screen-reader test: a private D-Bus session, the AT-SPI bus and its Python client,
  # a window manager and a key sender for the real program under Xvfb
  dbus at-spi2-core python3 python3-pyatspi openbox xdotool
  # package checks: lintian, licences (REUSE), manual pages
  lintian reuse man-db
  # the screenshots in docs/, taken from the real program under Xvfb (import)
  imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Missing packages and neither root nor sudo: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
