#!/bin/sh
# What a killed game left in its data folder (a write's temporary file in each of its folders, a run's
# plot without its record) is gone after the next start; the rest is as it was.
# Usage: leftovers_test.sh GAME DATA_DIR
set -u
game="$1"
data="$2"
rm -rf "$data"
mkdir -p "$data/Translation" "$data/runs"
for f in a1.wav.Ab3dE9xZ.part Translation/en.qordata.0123abcd.part runs/run-20270101120000-81-717-line1.png; do
  echo left >"$data/$f"
done
echo kept >"$data/runs/run-20270101130000-R143-line2.png"
echo kept >"$data/runs/run-20270101130000-R143-line2.json"
"$game" --headless --frames 3 --data-dir "$data" >/dev/null 2>&1 || { echo "the game did not run"; exit 1; }
for f in a1.wav.Ab3dE9xZ.part Translation/en.qordata.0123abcd.part runs/run-20270101120000-81-717-line1.png; do
  [ ! -e "$data/$f" ] || { echo "$f was left"; exit 1; }
done
[ -e "$data/runs/run-20270101130000-R143-line2.png" ] || { echo "a plot with its record went"; exit 1; }
grep -q "a run's plot whose record was never written" "$data/deepline.log" || { echo "not in the log"; exit 1; }
echo ok
