#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/setup.sh"
# In a subshell, so that relative paths among the arguments still mean what the caller meant.
# Ninja's notes that it looked for new sources and found the game up to date are left out.
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null &&
  cmake --build --preset release --target cinderclimb |
  { grep --line-buffered -v -e '^ninja: no work to do\.$' -e '\] Re-checking globbed directories\.\.\.$' || true; })
exec "$root/build/release/bin/cinderclimb" "$@"
