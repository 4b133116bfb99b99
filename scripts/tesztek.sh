#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build with the end-to-end runs, the unit tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the program with its window under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
VADONLES_CMAKE="-DVADONLES_TESTS=ON -DVADONLES_BENCH=ON" bash scripts/telepites.sh libgtest-dev libbenchmark-dev tmux xvfb xauth imagemagick
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVADONLES_SANITIZE=ON >/dev/null
cmake --build build-san
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVADONLES_TSAN=ON -DVADONLES_BENCH=OFF >/dev/null
cmake --build build-tsan
ctest --test-dir build --output-on-failure
ctest --test-dir build-san --output-on-failure
ctest --test-dir build-tsan --output-on-failure
