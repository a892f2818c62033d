#!/bin/sh
# A second game on the data folder of a running one says so and exits; once the first is
# killed, the next one runs. Usage: second_instance_test.sh GAME DATA_DIR
set -u
game="$1"
data="$2"
rm -rf "$data"
mkdir -p "$data"
"$game" --headless --frames 100000000 --data-dir "$data" >/dev/null 2>&1 &
first=$!
# Until the first has taken the folder (its settings exist once its engine is up).
i=0
while [ ! -e "$data/settings.sqlite" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
out=$("$game" --headless --frames 3 --data-dir "$data" 2>&1)
code=$?
kill -9 "$first"
wait "$first" 2>/dev/null
if [ $code -ne 1 ]; then echo "the second game exited with $code, not 1: $out"; exit 1; fi
case "$out" in
  *"already running with the data folder $data"*) ;;
  *) echo "no message from the second game: $out"; exit 1 ;;
esac
# The killed game's lock went with it.
"$game" --headless --frames 3 --data-dir "$data" >/dev/null 2>&1 || { echo "a killed game's lock blocked the next"; exit 1; }
echo ok
