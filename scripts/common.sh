# Shared by the entry points: where the build lives and how ccache treats precompiled headers.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PRESET="${QUELDA_PRESET:-default}"
BUILD_DIR="$ROOT/build/$PRESET"
JOBS="${QUELDA_JOBS:-$(nproc)}"
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_BASEDIR="$ROOT"

# A digest of the names of the files CMake lists as sources (not of their contents, which the
# build follows itself): it changes when one is added, removed or renamed. Untracked files count,
# so that a new source joins the build before it is committed.
source_list_sum() {
  local patterns=('*.cpp' '*.h' '*.c' '*.qrc' '*.cmake' '*CMakeLists.txt')
  if git -C "$ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # A deleted file stays in the index until it is committed: its deletion counts too.
    { git -C "$ROOT" ls-files --cached --others --exclude-standard -- "${patterns[@]}"
      echo "deleted:"
      git -C "$ROOT" ls-files --deleted -- "${patterns[@]}"; }
  else
    (cd "$ROOT" && find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \
      -o -name '*.qrc' -o -name '*.cmake' -o -name CMakeLists.txt \) -print | LC_ALL=C sort)
  fi | sha256sum | cut -d' ' -f1
}
