#!/bin/sh
# What the headless autopilot prints: the run's story and its result with every figure labelled; the
# lines kept for diagnosis go to the log file only, once per scene, unless --verbose asks for them.
# Usage: autopilot_output_test.sh GAME DATA_FOLDER
set -eu
game="$1"
data="$2"
coordinates='^\(-?[0-9]+\.[0-9]+, '

rm -rf "$data"
out="$("$game" --headless --autopilot --data-dir "$data" 2>&1)"
for label in "Autopilot: train " "Line: " "Fines: " "Passengers in and out: " "Score: " "Share of the best score: " \
  "Mark: " "Game time: " "Fines by kind: " "Punctuality: " "Station 1: due " "Record: " "Plot: "; do
  if ! printf '%s\n' "$out" | grep -q "^$label"; then
    echo "No line starts with \"$label\" in what the run printed:"
    printf '%s\n' "$out"
    exit 1
  fi
done
# The record and the plot it names are there, in the data folder's runs/.
record="$(printf '%s\n' "$out" | sed -n 's/^Record: //p')"
plot="$(printf '%s\n' "$out" | sed -n 's/^Plot: //p')"
case "$record" in "$data"/runs/*.json) ;; *) echo "The record $record is not in $data/runs"; exit 1 ;; esac
if [ ! -s "$record" ] || [ ! -s "$plot" ]; then
  echo "The record $record or the plot $plot was not written"
  exit 1
fi
if printf '%s\n' "$out" | grep -qE "$coordinates"; then
  echo "Diagnostic lines reached the terminal without --verbose:"
  printf '%s\n' "$out" | grep -E "$coordinates" | head -5
  exit 1
fi
logged="$(grep -cE "$coordinates" "$data/deepline.log" || true)"
if [ "$logged" -eq 0 ] || [ "$logged" -gt 40 ]; then
  echo "The log file holds $logged lines of the depot's arc figures: four for each depot scene were expected"
  exit 1
fi

rm -rf "$data"
if ! "$game" --headless --autopilot --verbose --data-dir "$data" 2>&1 | grep -qE "$coordinates"; then
  echo "--verbose did not show the diagnostic lines on the terminal"
  exit 1
fi
rm -rf "$data"
echo "The headless run printed its story and labelled result; diagnostic lines went to the log file."
