#!/usr/bin/env bash
# test.sh [PRESET]: builds and runs all tests. They need no display and no network.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages.sh build test
scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
