#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

"$root/scripts/setup.sh"
# In a subshell, so that relative paths among the arguments still mean what the caller meant.
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null && cmake --build --preset release --target cinderclimb)
exec "$root/build/release/bin/cinderclimb" "$@"
