# Shared by the entry points: where the build lives and how ccache treats precompiled headers.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PRESET="${QUELDA_PRESET:-default}"
BUILD_DIR="$ROOT/build/$PRESET"
JOBS="${QUELDA_JOBS:-$(nproc)}"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_BASEDIR="$ROOT"
