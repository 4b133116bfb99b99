#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build with the end-to-end runs, the unit tests and a long soak
# under AddressSanitizer and UndefinedBehaviorSanitizer, the program with its window under ThreadSanitizer, and a
# Clang build of everything with the sanitizers, whose tests include the fuzz targets, each run for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
VADONLES_CMAKE="-DVADONLES_TESTS=ON -DVADONLES_BENCH=ON" bash scripts/telepites.sh libgtest-dev libbenchmark-dev tmux xvfb xauth \
  imagemagick procps clang-16 libclang-rt-16-dev parallel rsync perl
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVADONLES_SANITIZE=ON >/dev/null
cmake --build build-san
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVADONLES_TSAN=ON -DVADONLES_BENCH=OFF >/dev/null
cmake --build build-tsan
CXX=clang++-16 cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVADONLES_FUZZ=ON -DVADONLES_BENCH=OFF >/dev/null
cmake --build build-clang
ctest --test-dir build --output-on-failure
ctest --test-dir build-san --output-on-failure
ctest --test-dir build-tsan --output-on-failure
ctest --test-dir build-clang --output-on-failure
