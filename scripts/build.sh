#!/usr/bin/env bash
# Installs what is missing, then configures (when needed) and builds everything, and starts every
# newly linked program once to prove that it loads.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bash "$ROOT/scripts/install-deps.sh"
cd "$ROOT"
# The build itself runs CMake again when a CMakeLists.txt or a globbed folder changes; configuring
# by hand is needed only for a new build folder or changed presets, and doing it on every start
# rewrote generated files and cost seconds before anything was built.
PRESETS_STAMP="$BUILD_DIR/presets.sha256"
presets_sum="$(sha256sum CMakePresets.json | cut -d' ' -f1)-$PRESET"
if [[ ! -f "$BUILD_DIR/build.ninja" || ! -f "$PRESETS_STAMP" || "$(cat "$PRESETS_STAMP")" != "$presets_sum" ]]; then
  cmake --preset "$PRESET" >/dev/null
  echo "$presets_sum" > "$PRESETS_STAMP"
fi
cmake --build --preset "$PRESET" -j "$JOBS"
bash "$ROOT/scripts/check-programs.sh" "$BUILD_DIR"
