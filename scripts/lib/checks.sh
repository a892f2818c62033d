# Source checks that scripts/test runs before it builds: the one-way include rule, the one text lookup
# and the formatting.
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

# The game's subsystems in order, by their folders under src/game/: each may include only those before
# it (DESIGN.md, "Directions between the subsystems").
GAME_SUBSYSTEMS="shared texts controls depot cab driving informator review frontend lesson autopilot"

# A game subsystem includes only the subsystems before it in GAME_SUBSYSTEMS (and itself).
check_subsystems() {
  local found
  found="$(cd "$ROOT" && source_files | grep '^src/game/' | xargs -r awk -v order="$GAME_SUBSYSTEMS" '
    BEGIN {
      n = split(order, names, " ")
      for (i = 1; i <= n; ++i) rank[names[i]] = i
    }
    FNR == 1 {
      own = FILENAME
      sub(/^src\/game\//, "", own); sub(/\/.*/, "", own)
      if (!(own in rank)) printf "  %s: the folder %s is not in GAME_SUBSYSTEMS (scripts/lib/checks.sh)\n", FILENAME, own
    }
    match($0, /^[ \t]*#[ \t]*include[ \t]*"game\/[^\/"]+\/[^"]+"/) {
      inc = substr($0, RSTART, RLENGTH)
      sub(/^[^"]*"/, "", inc); sub(/"$/, "", inc)
      other = inc
      sub(/^game\//, "", other); sub(/\/.*/, "", other)
      if (other == own || !(own in rank)) next
      if (!(other in rank)) printf "  %s:%d includes %s: the folder %s is not in GAME_SUBSYSTEMS\n", FILENAME, FNR, inc, other
      else if (rank[other] > rank[own]) printf "  %s:%d includes %s: %s comes after %s\n", FILENAME, FNR, inc, other, own
    }')"
  if [ -n "$found" ]; then
    echo "Subsystem check failed: a game subsystem includes only those before it in"
    echo "  $GAME_SUBSYSTEMS"
    echo "(see DESIGN.md); move what both need to src/game/shared/ instead."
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

# Every text a component shows goes through the one lookup, hubText (DESIGN.md): no other file of the
# product calls TextTranslationHub::GetTextById. The hub's own files declare and define it; tests may
# read the hub directly to check what the screen shows against it.
check_text_lookup() {
  local found
  found="$(cd "$ROOT" && source_files | grep -E '^(src|apps|bench|fuzz)/' |
    grep -vxE 'src/game/texts/(hub_text|text_translation_hub)\.(cpp|h)' |
    xargs -r grep -nE 'GetTextById[[:space:]]*\(' || true)"
  if [ -n "$found" ]; then
    echo "Text lookup check failed: a component looks a text up with hubText (src/game/texts/hub_text.h),"
    echo "never with TextTranslationHub::GetTextById:"
    sed 's/^/  /' <<<"$found"
    return 1
  fi
}
