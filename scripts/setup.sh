#!/usr/bin/env bash
# Installs the packages of scripts/packages.txt that this machine lacks. Does nothing when all are there.
set -euo pipefail

missing=()
while read -r package; do
  if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]]; then
    missing+=("$package")
  fi
done < <(grep -vE '^\s*(#|$)' "$(dirname "$0")/packages.txt")

((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
