#!/usr/bin/env bash
# Starts a copy of the program in an empty folder and waits for its month window.
set -euo pipefail

folder=$(mktemp -d)
cp build/release/LumboFT8 dist/LumboFTc8.ini "$folder"
"$folder/LumboFT8" &
program=$!
trap 'kill $program; rm -rf "$folder"' EXIT

timeout 60 xdotool search --sync --onlyvisible --name '^ FT8 ' >/dev/null
test -d "$folder/Velbo_FT8/2EU"
echo "The month window is up."
