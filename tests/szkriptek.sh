#!/usr/bin/env bash
# The set-up scripts among pretend commands: the packages installed without a question, by root or through sudo,
# a clear stop where neither can install, said in the user's language; and a start that keeps the files a teacher
# edited in futas/.
set -euo pipefail
FORRAS=$(cd "$(dirname "$0")/.." && pwd)
BASH_UT=$(command -v bash)
MUNKA=$(mktemp -d)
trap 'rm -rf "$MUNKA"' EXIT
hiba() {
  echo "FAIL: $*" >&2
  exit 1
}

# A copy of the scripts and the data, and a folder of commands that is the whole PATH: the few real ones the
# scripts need, and pretend ones that write what they were asked into naplo.
FA=$MUNKA/fa
BIN=$MUNKA/bin
NAPLO=$MUNKA/naplo
mkdir -p "$FA/scripts" "$FA/build" "$BIN"
cp "$FORRAS"/scripts/telepites.sh "$FORRAS"/scripts/inditas.sh "$FORRAS"/scripts/web_epites.sh "$FORRAS"/scripts/uzenet.sh \
  "$FORRAS"/scripts/osztaly.sh "$FA/scripts/"
cp -r "$FORRAS/data" "$FA/"
for parancs in bash dirname grep cp mkdir env; do ln -s "$(command -v $parancs)" "$BIN/$parancs"; done
szinlelt() {
  printf '#!%s\n%s\n' "$BASH_UT" "$2" >"$BIN/$1"
  chmod +x "$BIN/$1"
}
szinlelt dpkg-query '[ -z "${MIND_MEGVAN:-}" ] || echo "install ok installed"'
szinlelt id 'echo "$AZONOSITO"'
szinlelt sudo "echo \"sudo \$*\" >>'$NAPLO'; exec env -i PATH=\"\$PATH\" \"\$@\""  # a clean environment, as sudo's
szinlelt apt-get "echo \"apt-get \$* (DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-})\" >>'$NAPLO'"
szinlelt cmake "echo \"cmake \$*\" >>'$NAPLO'"
szinlelt emcmake "echo \"emcmake \$*\" >>'$NAPLO'"
printf '#!%s\necho "vadonles in $PWD" >>%q\n' "$BASH_UT" "$NAPLO" >"$FA/build/vadonles"
mkdir "$FA/build/osztaly"
printf '#!%s\necho "vadonles_osztaly in $PWD: $*" >>%q\n' "$BASH_UT" "$NAPLO" >"$FA/build/osztaly/vadonles_osztaly"
chmod +x "$FA/build/vadonles" "$FA/build/osztaly/vadonles_osztaly"

# Runs telepites.sh as the user AZONOSITO, in the locale of the settings after it (none by default); its exit code
# lands in KOD, its errors in hibak.
telepites() {
  : >"$NAPLO"
  set +e
  AZONOSITO=$1 PATH=$BIN "$(command -v env)" -u LC_ALL -u LC_MESSAGES -u LANG "${@:2}" "$BASH_UT" "$FA/scripts/telepites.sh" \
    >/dev/null 2>"$MUNKA/hibak"
  KOD=$?
  set -e
}

for azonosito in 1000 0; do
  telepites $azonosito
  [ "$KOD" -eq 0 ] || hiba "user $azonosito: exit code $KOD: $(cat "$MUNKA/hibak")"
  [ "$(grep -c '^apt-get .*(DEBIAN_FRONTEND=noninteractive)$' "$NAPLO")" -eq 2 ] ||
    hiba "user $azonosito: apt-get ran without DEBIAN_FRONTEND=noninteractive: $(cat "$NAPLO")"
  grep -q '^apt-get install -y -qq g++ cmake ninja-build ' "$NAPLO" || hiba "user $azonosito: no install of the missing packages"
  grep -q '^cmake --build build$' "$NAPLO" || hiba "user $azonosito: no build"
  if [ $azonosito = 0 ]; then
    ! grep -q '^sudo' "$NAPLO" || hiba "root went through sudo"
  else
    [ "$(grep -c '^sudo env DEBIAN_FRONTEND=noninteractive apt-get' "$NAPLO")" -eq 2 ] || hiba "no apt-get through sudo"
  fi
done

rm "$BIN/sudo"
# LC_ALL before LC_MESSAGES before LANG; English unless the one that counts is Hungarian.
for eset in "LANG=hu_HU.UTF-8|root jog vagy sudo kell" "LC_MESSAGES=hu|root jog vagy sudo kell" "|needs root or sudo" \
  "LANG=en_GB.UTF-8|needs root or sudo" "LC_ALL=C LANG=hu_HU.UTF-8|needs root or sudo" \
  "LC_ALL=hu_HU.utf8 LC_MESSAGES=C|root jog vagy sudo kell"; do
  beallitasok=${eset%|*}
  # shellcheck disable=SC2086  # the settings, one word each
  telepites 1000 $beallitasok
  [ "$KOD" -ne 0 ] || hiba "without root or sudo the script went on"
  grep -q "${eset#*|}" "$MUNKA/hibak" || hiba "without root or sudo ($beallitasok), no line says why: $(cat "$MUNKA/hibak")"
  [ ! -s "$NAPLO" ] || hiba "without root or sudo something ran: $(cat "$NAPLO")"
done

# The web page's build: its packages (Debian's node and npm only where there is no node), the page's tools from npm,
# then the web build alone, never the native one.
szinlelt npm "echo \"npm \$*\" >>'$NAPLO'"
for node in nincs van; do
  [ "$node" = nincs ] || szinlelt node 'echo v20'
  : >"$NAPLO"
  AZONOSITO=0 PATH=$BIN "$BASH_UT" "$FA/scripts/web_epites.sh" >/dev/null 2>"$MUNKA/hibak" || hiba "web_epites.sh: $(cat "$MUNKA/hibak")"
  grep -q '^apt-get install -y -qq .* emscripten python3 ' "$NAPLO" || hiba "web_epites.sh: no install of emscripten: $(cat "$NAPLO")"
  if grep -q '^apt-get install -y -qq .*nodejs npm ' "$NAPLO"; then telepitett=van; else telepitett=nincs; fi
  [ "$telepitett" != "$node" ] || hiba "web_epites.sh with node $node: Debian's nodejs installed $telepitett: $(cat "$NAPLO")"
  grep -q '^npm ci ' "$NAPLO" || hiba "web_epites.sh: no npm ci"
  grep -q '^emcmake cmake -S . -B build-web ' "$NAPLO" || hiba "web_epites.sh: no web configuration"
  grep -qx 'cmake --build build-web' "$NAPLO" || hiba "web_epites.sh: no web build"
  ! grep -q -e '-B build ' -e 'build build$' "$NAPLO" || hiba "web_epites.sh built the native program: $(cat "$NAPLO")"
done

# A start: the teacher's help text stays, the missing template is copied, and vadonles runs in futas/.
mkdir "$FA/futas"
echo 'A tanár saját tájékoztatója' >"$FA/futas/vadonles.hlp"
: >"$NAPLO"
MIND_MEGVAN=1 AZONOSITO=1000 PATH=$BIN "$BASH_UT" "$FA/scripts/inditas.sh" >/dev/null || hiba "inditas.sh failed"
[ "$(cat "$FA/futas/vadonles.hlp")" = 'A tanár saját tájékoztatója' ] || hiba "the edited help text was overwritten"
cmp -s "$FA/futas/vadonles.sum" "$FA/data/vadonles.sum" || hiba "the missing template was not copied"
grep -qx "vadonles in $FA/futas" "$NAPLO" || hiba "vadonles did not start in futas/: $(cat "$NAPLO")"
# The class board: the native build, then the page's, then the server in futas/ on the port given (8080 when none),
# serving the page's folder, with the options after the port.
for eset in "|--port 8080 --oldal ../build-web/oldal" "8123 --uj-osztaly 9.B|--port 8123 --oldal ../build-web/oldal --uj-osztaly 9.B"; do
  : >"$NAPLO"
  # shellcheck disable=SC2086  # the arguments, one word each
  MIND_MEGVAN=1 AZONOSITO=1000 PATH=$BIN "$BASH_UT" "$FA/scripts/osztaly.sh" ${eset%|*} >/dev/null || hiba "osztaly.sh failed"
  [ "$(grep -e '^cmake --build' -e '^vadonles_osztaly' "$NAPLO" | cut -d' ' -f1-3)" = \
    "$(printf 'cmake --build build\ncmake --build build-web\nvadonles_osztaly in %s' "$FA/futas:")" ] ||
    hiba "osztaly.sh: not the native build, the page's build, then the server: $(cat "$NAPLO")"
  grep -qx "vadonles_osztaly in $FA/futas: ${eset#*|}" "$NAPLO" ||
    hiba "osztaly.sh (${eset%|*}): not the server in futas/ with ${eset#*|}: $(cat "$NAPLO")"
done
echo "szkriptek: passed"
