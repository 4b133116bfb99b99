#!/usr/bin/env bash
# Builds the web page into build-web/: the folder oldal/ for any static host, and the one file vadonles.html.
set -euo pipefail
cd "$(dirname "$0")/.."
VADONLES_CSAK_CSOMAGOK=1 bash scripts/telepites.sh emscripten python3
# The page's bundler (and its linter) from npm; Debian's node and npm only where none is on the PATH.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  VADONLES_CSAK_CSOMAGOK=1 bash scripts/telepites.sh nodejs npm
fi
npm ci --no-audit --no-fund --loglevel=error
# Debian's emscripten finds the JavaScript parser of its optimizer among Debian's node modules.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web
