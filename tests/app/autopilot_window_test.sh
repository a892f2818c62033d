#!/bin/sh
# The autopilot in the window ends as the headless one does: at the result window it prints the result,
# every figure labelled, and the game exits by itself with code 0. A large fixed frame time keeps the
# whole line to some twenty seconds of drawing.
# Usage: autopilot_window_test.sh GAME DATA_FOLDER
set -u
game="$1"
data="$2"

rm -rf "$data"
out="$(timeout 300 "$game" --autopilot --window 160x90 --fixed-dt 0.2 --data-dir "$data" 2>&1)"
code=$?
if [ "$code" -ne 0 ]; then
  echo "The autopilot in the window ended with code $code (124: it did not exit by itself):"
  printf '%s\n' "$out" | tail -20
  exit 1
fi
for label in "Autopilot: train " "Line: " "Fines: " "Score: " "Mark: " "Game time: " "Station 1: " "Record: "; do
  if ! printf '%s\n' "$out" | grep -q "^$label"; then
    echo "No line starts with \"$label\" in what the run in the window printed:"
    printf '%s\n' "$out" | tail -20
    exit 1
  fi
done
rm -rf "$data"
echo "The autopilot in the window printed its result and exited."
