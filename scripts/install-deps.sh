#!/usr/bin/env bash
# Installs with apt-get whatever Dyferon needs to build, run and be tested on
# Debian 12 and is not installed yet. Runs as root, or through sudo.
set -euo pipefail

packages=(
  # build
  cmake g++ make qt6-base-dev firebird-dev
  # the embedded database engine and the Firebird tools
  firebird3.0-server-core firebird3.0-utils
  # a private Firebird server for the multi-user tests
  firebird3.0-server
  # screens, screenshots and printed reports
  xvfb xauth xdotool imagemagick poppler-utils fonts-dejavu-core fonts-liberation2
  # certificates for the HTTPS tests
  openssl ca-certificates
)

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
