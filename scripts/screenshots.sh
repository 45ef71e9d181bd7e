#!/usr/bin/env bash
# Makes the pictures of the README and the guide again. It needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${PRESET:-release}

scripts/install-packages.sh build test
scripts/build.sh "$preset" road_tests
mkdir -p docs/images
LUMBO_SCREENSHOTS=$PWD/docs/images ctest --preset "$preset" --tests-regex '^road\.Guide\.'
