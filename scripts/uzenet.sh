# The set-up scripts' messages in the user's language, sourced by them: Hungarian where the locale's messages are
# Hungarian (LC_ALL, else LC_MESSAGES, else LANG), English otherwise.
# Usage: uzenet "magyarul" "in English"   (prints the one line that fits)
# shellcheck shell=bash
uzenet() {
  case "${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}" in
    hu | hu[_.@]*) printf '%s\n' "$1" ;;
    *) printf '%s\n' "$2" ;;
  esac
}
