#!/usr/bin/env bash
# Installs what is missing, then configures (when needed) and builds everything, and starts every
# newly linked program once to prove that it loads.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
bash "$ROOT/scripts/install-deps.sh"
cd "$ROOT"
# CMake lists each folder's sources when it runs, and the build does not look at the folders
# again (checking every globbed folder on each build cost a CMake run per start): this script
# configures for a new build folder, changed presets, or a source file added, removed or renamed.
# A changed CMakeLists.txt the build notices itself.
CONFIGURE_STAMP="$BUILD_DIR/configured.sha256"
configure_sum="$(sha256sum CMakePresets.json | cut -d' ' -f1)-$PRESET-$(source_list_sum)"
if [[ ! -f "$BUILD_DIR/build.ninja" || ! -f "$CONFIGURE_STAMP" || "$(cat "$CONFIGURE_STAMP")" != "$configure_sum" ]]; then
  cmake --preset "$PRESET" >/dev/null
  echo "$configure_sum" > "$CONFIGURE_STAMP"
fi
cmake --build --preset "$PRESET" -j "$JOBS"
bash "$ROOT/scripts/check-programs.sh" "$BUILD_DIR"
