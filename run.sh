#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. Arguments go to the game: try --help.
# INKCLAW_PRESET=quick builds sooner and runs slower.
set -euo pipefail
source "$(dirname "$0")/scripts/build.sh"

build "${INKCLAW_PRESET:-default}" build inkclaw
exec "$root/build/inkclaw" "$@"
