# Shared by the end-to-end scripts: a scratch working directory, and failing with a reason.
set -euo pipefail
VADONLES=$1
VADONLES_FRAME=$2
ADATOK=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data" && pwd)
MUNKA=$(mktemp -d)
trap 'rm -rf "$MUNKA"' EXIT
cd "$MUNKA"
unset DISPLAY WAYLAND_DISPLAY  # no window: these runs only read the console
export LC_ALL=C.UTF-8  # the patterns below are UTF-8 text, whatever locale the caller has (or none)

hiba() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs a program with the given input; its output lands in ki, its errors in hibak, its exit code in KOD.
futtat() {
  local program=$1 bemenet=$2
  set +e
  printf '%b' "$bemenet" | "$program" >ki 2>hibak
  KOD=$?
  set -e
}

# Starts a program on a named pipe that stays open, so that it waits for more: write its input to
# descriptor 3. Its output lands in ki and hibak, its process id in PID. SIGTERM is ignored when it starts,
# so that only a handler of its own can end it on SIGTERM.
inditas_csovel() {
  rm -f bemenet
  mkfifo bemenet
  (trap '' TERM; exec "$1" <bemenet >ki 2>hibak) &
  PID=$!
  exec 3>bemenet
}

# Waits for the program started on the pipe; its exit code lands in KOD.
bevaras() {
  set +e
  wait "$PID"
  KOD=$?
  set -e
  exec 3>&-
}

# Sends SIGTERM to the program started on the pipe and waits for it, for at most 10 seconds; KOD as bevaras.
leallitas() {
  kill -TERM "$PID"
  for _ in $(seq 100); do
    kill -0 "$PID" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$PID" 2>/dev/null; then
    kill -KILL "$PID"
    hiba "the program did not end on SIGTERM: no handler of its own took it"
  fi
  bevaras
}

# Waits until the file holds a line that matches, for at most 10 seconds.
sorra_var() {
  for _ in $(seq 100); do
    grep -q "$1" "$2" 2>/dev/null && return 0
    sleep 0.1
  done
  hiba "$2 never held a line matching $1"
}

# N copies of a text.
ismetles() { printf "%${2}s" '' | sed "s/ /$1/g"; }

# A real terminal: a tmux server of the script's own, which tm speaks to and the end of the script stops. It stays
# when its last session is killed, so that a new session never meets the old server going away.
terminal_kezdes() {
  TMUX_SOCKET=vadonles_$(basename "$0" .sh)_$$
  trap 'tm kill-server 2>/dev/null || true; rm -rf "$MUNKA"' EXIT
  tm -f /dev/null start-server \; set-option -g exit-empty off
}
tm() { tmux -u -L "$TMUX_SOCKET" "$@"; }

# Waits until the terminal of session v (or the one named) shows the text, for at most 20 seconds.
var() {
  for _ in $(seq 200); do
    tm capture-pane -p -t "${2:-v}" | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  tm capture-pane -p -t "${2:-v}" -S -100 >&2
  hiba "${ESET:+$ESET: }the terminal never showed: $1"
}
