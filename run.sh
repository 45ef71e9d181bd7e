#!/usr/bin/env bash
# run.sh [FOLDER]: builds the program, puts it into FOLDER and starts it there.
# Without a folder it uses ./contest, which gets an example month on first use.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)
folder=${1:-$project/contest}

"$project/scripts/install-packages.sh" build
"$project/scripts/build.sh" release LumboFT8

if [ $# -eq 0 ] && [ ! -e "$folder" ]; then
  "$project/scripts/build.sh" release make_month
  echo "Preparing an example month in $folder, with these planted errors:"
  "$project/build/release/make_month" "$folder"
  sed 's/^DepositRoot=/&deposito/' "$project/dist/settings.ini" >"$folder/settings.ini"
fi

mkdir -p "$folder"
install "$project/build/release/LumboFT8" "$folder/"
for file in LumboFTc8.ini settings.ini; do
  [ -e "$folder/$file" ] || cp "$project/dist/$file" "$folder/"
done

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "Lumbo FT8 is ready in $folder, but it needs a display and there is none here." >&2
  exit 1
fi
exec "$folder/LumboFT8"
