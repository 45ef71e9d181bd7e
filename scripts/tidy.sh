#!/usr/bin/env bash
# tidy.sh [PATH...]: runs clang-tidy over the program and the tools, or over these files and folders. Needs a finished
# build for the generated headers; PRESET names it.
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -gt 0 ] || set -- src tools
find "$@" -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p "build/${PRESET:-release}" --quiet 2>&1 |
  { grep -vE '^[0-9]+ warnings? generated\.$' || true; }
