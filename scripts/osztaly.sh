#!/usr/bin/env bash
# Sets everything up (the packages, the native build, the web page's build) and starts the class board's server in
# futas/, whose database futas/osztaly.sqlite keeps the class from one start to the next; it serves the page of
# build-web/oldal on every network interface until Ctrl+C.
# Usage: scripts/osztaly.sh [PORT [more options of vadonles_osztaly]]   (PORT defaults to 8080; for example
#        scripts/osztaly.sh 8080 --uj-osztaly "9.B" starts a new class)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/uzenet.sh
PORT=${1:-8080}
shift || true
VADONLES_CMAKE="-DVADONLES_TESTS=OFF -DVADONLES_BENCH=OFF" bash scripts/telepites.sh
bash scripts/web_epites.sh
mkdir -p futas
cd futas
uzenet "Az osztály kiszolgálója a $PORT porton indul (adatbázisa: $PWD/osztaly.sqlite)." \
  "The class board's server starts on port $PORT (its database: $PWD/osztaly.sqlite)."
exec ../build/osztaly/vadonles_osztaly --port "$PORT" --oldal ../build-web/oldal "$@"
