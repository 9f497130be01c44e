#!/usr/bin/env bash
# Installs with apt-get whatever Dyferon needs on Debian 12 and is not
# installed yet. Runs as root, or through sudo.
#   install-deps.sh run    to build and run the program (the default)
#   install-deps.sh test   also what the tests, screenshots, reports and the
#                          Debian package need
#   install-deps.sh package  what building the Debian package needs
set -euo pipefail
profile=${1:-run}

packages=(
  # build
  cmake g++ make qt6-base-dev firebird-dev libqpdf-dev
  # ZIP archives of e-invoices
  libzip-dev
  # the embedded database engine and the Firebird tools
  firebird3.0-server-core firebird3.0-utils
  # the fonts the printed reports measure with, certificates for HTTPS
  fonts-liberation2 fonts-dejavu-core ca-certificates
  # Qt's own dialogs and buttons (file choice, printing, preview) in Polish
  qt6-translations-l10n
)
if [ "$profile" = test ]; then
  packages+=(
    # a private Firebird server for the multi-user tests (its package starts a
    # system service, which the program itself never needs)
    firebird3.0-server
    # screens, screenshots and printed reports
    xvfb xauth xdotool imagemagick poppler-utils
    # certificates for the HTTPS tests
    openssl
    # the package's menu entry is checked
    desktop-file-utils
  )
elif [ "$profile" != run ] && [ "$profile" != package ]; then
  echo "Użycie: install-deps.sh [run|test|package]" >&2
  exit 2
fi
if [ "$profile" = test ] || [ "$profile" = package ]; then
  # The Debian package: cpack finds the libraries the programs need with
  # dpkg-shlibdeps (dpkg-dev), which looks at the files with file.
  packages+=(dpkg-dev file)
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Instalowanie pakietów: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Brakuje pakietów (${missing[*]}), a do ich instalacji potrzebne są uprawnienia roota." >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
