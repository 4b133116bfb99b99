#!/usr/bin/env bash
# Sets everything up and starts vadonles in futas/, beside its help text and summary template; the run logs land there.
set -euo pipefail
cd "$(dirname "$0")/.."
VADONLES_CMAKE="-DVADONLES_TESTS=OFF -DVADONLES_BENCH=OFF" bash scripts/telepites.sh
mkdir -p futas
# Only what is missing: a help text or template that a teacher edited in futas/ stays.
for fajl in data/*; do
  [ -e "futas/${fajl##*/}" ] || cp "$fajl" futas/
done
cd futas
exec ../build/vadonles
