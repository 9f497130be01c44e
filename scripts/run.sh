#!/usr/bin/env bash
# Sets everything up and starts Dyferon on an embedded database. The first run
# creates the database in the user's data directory with the administrator
# KIEROWNIKPLUS, whose password is asked on the terminal (or taken from
# DYFERON_ADMIN_PASSWORD), and writes Dyferon.ini beside the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh" run
# Only what running needs: the program and its administration tool.
"$top/scripts/build.sh" dyferon dyferon-admin

bin="$top/build/bin"
ini="$bin/Dyferon.ini"
if [ ! -f "$ini" ]; then
  data="${XDG_DATA_HOME:-$HOME/.local/share}/Dyferon"
  db="$data/dyferon.fdb"
  if [ ! -f "$db" ]; then
    # This script writes Dyferon.ini below: no advice to write it by hand.
    "$bin/dyferon-admin" init-db --database "$db" --no-next-step
  fi
  printf '[Baza]\nPlik=%s\n' "$db" > "$ini"
  echo "Zapisano $ini"
fi
exec "$bin/dyferon" "$@"
