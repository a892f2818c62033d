# Source checks that scripts/test runs before it builds: the one-way include rule and the formatting.
# shellcheck shell=bash

# The tracked C++ sources, relative to the root (every one in the tree outside a git checkout).
source_files() {
  if git -C "$ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$ROOT" && git ls-files -- '*.cpp' '*.h')
  else
    (cd "$ROOT" && find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
  fi
}

# Includes point one way: apps -> content -> game -> engine. The engine outside backend/sdl/ does not
# include the SDL backend (nor SDL or GL), and neither the game nor the content includes a backend.
check_layers() {
  local found
  found="$(cd "$ROOT" && source_files | grep '^src/' | xargs -r awk '
    FNR == 1 {
      layer = ""
      if (FILENAME ~ /^src\/engine\/backend\/sdl\//) layer = "sdl"
      else if (FILENAME ~ /^src\/engine\//) layer = "engine"
      else if (FILENAME ~ /^src\/game\//) layer = "game"
      else if (FILENAME ~ /^src\/content\//) layer = "content"
    }
    layer != "" && match($0, /^[ \t]*#[ \t]*include[ \t]*[<"][^>"]+[>"]/) {
      inc = substr($0, RSTART, RLENGTH)
      sub(/^[^<"]*[<"]/, "", inc); sub(/[>"]$/, "", inc)
      while (inc ~ /^\.\.\//) inc = substr(inc, 4)
      sub(/^src\//, "", inc)
      why = ""
      windowing = inc ~ /^(SDL|SDL2\/|GL\/|epoxy\/)/
      if (layer == "engine" && inc ~ /^(game|content)\//) why = "the engine knows no game"
      else if (layer == "engine" && (inc ~ /^engine\/backend\/sdl\// || windowing)) why = "only src/engine/backend/sdl/ uses SDL and OpenGL"
      else if (layer == "sdl" && inc ~ /^(game|content)\//) why = "the engine knows no game"
      else if (layer == "game" && inc ~ /^content\//) why = "the game does not include the content above it"
      else if ((layer == "game" || layer == "content") && (inc ~ /^engine\/backend\// || windowing)) why = "the " layer " never includes a backend"
      if (why != "") printf "  %s:%d includes %s: %s\n", FILENAME, FNR, inc, why
    }')"
  if [ -n "$found" ]; then
    echo "Layer check failed: includes point one way only (apps -> content -> game -> engine, see DESIGN.md)."
    echo "$found"
    return 1
  fi
}

# Every tracked source file follows the repository's .clang-format.
check_format() {
  if ! command -v clang-format >/dev/null 2>&1; then
    echo "Format check: clang-format is missing (install the clang-format package)."
    return 1
  fi
  local files
  files="$(cd "$ROOT" && source_files | xargs -r -n 20 -P "$JOBS" sh -c \
    'for f in "$@"; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "  $f"; done' sh | sort)"
  if [ -n "$files" ]; then
    echo "Format check failed: these files differ from .clang-format. Format them with"
    echo "  clang-format -i <file>..."
    echo "$files"
    return 1
  fi
}
