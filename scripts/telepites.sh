#!/usr/bin/env bash
# Installs the Debian packages the project needs where they are missing, then builds into build/ with Clang and
# link-time optimisation (llvm-16 has its archiver), which make the simulation step fastest; GCC builds it too
# (tesztek.sh).
# Usage: [VADONLES_CMAKE="cmake options"] [VADONLES_CSAK_CSOMAGOK=1] scripts/telepites.sh [extra packages...]
# (VADONLES_CSAK_CSOMAGOK: the packages only, no build)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/uzenet.sh

CSOMAGOK=(g++ cmake ninja-build pkg-config libsdl2-dev libncurses-dev libpng-dev librsvg2-dev libcairo2-dev fonts-dejavu-core libcli11-dev clang-16 llvm-16 python3
  libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libqrencode-dev
  "$@")
HIANYZIK=()
for csomag in "${CSOMAGOK[@]}"; do
  dpkg-query -W -f='${Status}' "$csomag" 2>/dev/null | grep -q 'install ok installed' || HIANYZIK+=("$csomag")
done
if [ ${#HIANYZIK[@]} -gt 0 ]; then
  uzenet "Telepítés: ${HIANYZIK[*]}" "Installing: ${HIANYZIK[*]}"
  # sudo starts its command with a clean environment: the setting goes inside it, through env.
  if [ "$(id -u)" -eq 0 ]; then
    ROOTKENT=(env DEBIAN_FRONTEND=noninteractive)
  elif command -v sudo >/dev/null; then
    ROOTKENT=(sudo env DEBIAN_FRONTEND=noninteractive)
  else
    uzenet "A csomagok telepítéséhez root jog vagy sudo kell, és egyik sincs meg." \
      "Installing the packages needs root or sudo, and neither is available." >&2
    uzenet "Rendszergazdaként telepítse őket: apt-get install ${HIANYZIK[*]}" \
      "Install them as the administrator: apt-get install ${HIANYZIK[*]}" >&2
    exit 1
  fi
  "${ROOTKENT[@]}" apt-get update -qq
  "${ROOTKENT[@]}" apt-get install -y -qq "${HIANYZIK[@]}" >/dev/null
fi

[ -z "${VADONLES_CSAK_CSOMAGOK:-}" ] || exit 0
# shellcheck disable=SC2086  # VADONLES_CMAKE holds options, one word each
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
  -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON ${VADONLES_CMAKE:-} >/dev/null
cmake --build build
