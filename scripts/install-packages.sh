#!/usr/bin/env bash
# install-packages.sh PURPOSE...: installs what is missing of these sections of packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t wanted < <(awk -v purposes=" $* " '
  /^\[/ { on = index(purposes, " " substr($0, 2, length($0) - 2) " "); next }
  on && /^[a-z]/' packages.txt)

if ! command -v apt-get >/dev/null; then
  echo "This is not a Debian system. Make sure that you have its counterparts of: ${wanted[*]}"
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
