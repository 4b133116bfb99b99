#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build with the end-to-end runs, the unit tests and a long soak
# under AddressSanitizer and UndefinedBehaviorSanitizer, the program with its window under ThreadSanitizer, and a
# Clang build of everything with the sanitizers, whose tests include the fuzz targets, each run for a bounded time;
# then the web page, built, its scripts linted and unit-tested under Node, and driven in headless Chromium against
# the native programs.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/uzenet.sh
VADONLES_CMAKE="-DVADONLES_TESTS=ON -DVADONLES_BENCH=ON" bash scripts/telepites.sh libgtest-dev libbenchmark-dev tmux xvfb xauth \
  imagemagick procps libclang-rt-16-dev locales chromium chromium-driver python3-selenium parallel rsync perl gettext \
  r-base-core r-cran-survival
# A locale whose decimal mark is a comma: numbers must read and write the same under it.
if ! locale -a | grep -qx 'hu_HU.utf8'; then
  if [ "$(id -u)" -eq 0 ]; then
    localedef -i hu_HU -f UTF-8 hu_HU.UTF-8
  elif command -v sudo >/dev/null; then
    sudo localedef -i hu_HU -f UTF-8 hu_HU.UTF-8
  else
    uzenet "A tesztekhez kell a hu_HU.UTF-8 locale; rendszergazdaként: localedef -i hu_HU -f UTF-8 hu_HU.UTF-8" \
      "The tests need the hu_HU.UTF-8 locale; as the administrator: localedef -i hu_HU -f UTF-8 hu_HU.UTF-8" >&2
    exit 1
  fi
fi
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVADONLES_SANITIZE=ON -DVADONLES_BENCH=OFF >/dev/null
cmake --build build-san
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVADONLES_TSAN=ON -DVADONLES_BENCH=OFF >/dev/null
cmake --build build-tsan
CXX=clang++-16 cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVADONLES_FUZZ=ON -DVADONLES_BENCH=OFF >/dev/null
cmake --build build-clang
ctest --test-dir build --output-on-failure
ctest --test-dir build-san --output-on-failure
ctest --test-dir build-tsan --output-on-failure
ctest --test-dir build-clang --output-on-failure
bash scripts/web_epites.sh
# The page's scripts, with the linter and the tools web_epites.sh installed from npm: ESLint, and the unit tests of
# their pure logic under Node.
npm run --silent lint
npm test
# Debian's python, which has Debian's selenium, whatever python3 comes first on the PATH.
/usr/bin/python3 tests/web/bongeszo_teszt.py build/vadonles build-web build-web/kepernyokep.png
/usr/bin/python3 tests/web/kezeles_teszt.py build/vadonles build-web build-web
/usr/bin/python3 tests/web/parbeszed_teszt.py build-web build-web/parbeszed_telefon.png
/usr/bin/python3 tests/web/kiserlet_teszt.py build/kiserlet/vadonles_kiserlet build-web build-web/kiserlet_kepernyokep.png
/usr/bin/python3 tests/web/kiserlet_diak_teszt.py build/kiserlet/vadonles_kiserlet build-web build-web
/usr/bin/python3 tests/web/nyelvvaltas_teszt.py build/vadonles build-web build-web/nyelvvaltas_kepernyokep.png
/usr/bin/python3 tests/web/nagy_teszt.py build-web build-web/nagy
/usr/bin/python3 tests/web/osztaly_teszt.py build/osztaly/vadonles_osztaly build/kiserlet/vadonles_kiserlet build-web build-web
