#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the client.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bash "$ROOT/scripts/build.sh"
exec "$BUILD_DIR/app/quelda-client" "$@"
