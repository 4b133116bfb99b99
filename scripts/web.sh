#!/usr/bin/env bash
# Builds the web page where it is missing or out of date, and serves it on http://127.0.0.1:PORT/ until Ctrl+C.
# Usage: scripts/web.sh [PORT]   (default 8000)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/uzenet.sh
PORT=${1:-8000}
bash scripts/web_epites.sh
uzenet "Vadonles a böngészőben: http://127.0.0.1:$PORT/  (leállítás: Ctrl+C)" \
  "Vadonles in the browser: http://127.0.0.1:$PORT/  (stop: Ctrl+C)"
uzenet "Egyetlen fájlban, lemezről is megnyitható: $PWD/build-web/vadonles.html" \
  "In one file, which opens from disk too: $PWD/build-web/vadonles.html"
exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory build-web/oldal
