#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, which need no display, sound card or network.
#   ./test.sh [--sanitize] [arguments for ctest]
set -euo pipefail
source "$(dirname "$0")/scripts/build.sh"

preset=${INKCLAW_PRESET:-default}
folder=build
if [[ ${1:-} == --sanitize ]]; then
  preset=sanitize
  folder=build-sanitize
  export UBSAN_OPTIONS=print_stacktrace=1
  shift
fi

build "$preset" "$folder" all
provide_chronyd
ctest --test-dir "$root/$folder" --parallel "$(nproc)" --timeout 1200 --output-on-failure --no-tests=error "$@"
