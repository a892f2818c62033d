#!/bin/sh
# Named pipes under the data folder's names (the lock, the log, the settings and their journal, a
# translation file, the records' index) hold the game no time: it starts, says what it found, runs and
# leaves them as they were. Usage: odd_data_files_test.sh GAME DATA_DIR
set -u
game="$1"
data="$2"
rm -rf "$data"
mkdir -p "$data/Translation" "$data/runs"
for name in deepline.lock deepline.log settings.sqlite settings.sqlite-journal Translation/en.qordata \
  runs/records.index; do
  mkfifo "$data/$name" || exit 1
done
out=$(timeout 60 "$game" --headless --frames 30 --data-dir "$data" 2>&1)
code=$?
if [ $code -ne 0 ]; then echo "the game exited with $code (124: it waited on a pipe): $out"; exit 1; fi
for said in "cannot use the lock file $data/deepline.lock: it is a named pipe (FIFO), not a file" \
  "Cannot write the log file $data/deepline.log (it is a named pipe (FIFO), not a file)" \
  "The settings database $data/settings.sqlite is not used: it is a named pipe (FIFO), not a file"; do
  case "$out" in
    *"$said"*) ;;
    *) echo "not said: $said; the game printed: $out"; exit 1 ;;
  esac
done
for name in deepline.lock deepline.log settings.sqlite settings.sqlite-journal Translation/en.qordata \
  runs/records.index; do
  [ -p "$data/$name" ] || { echo "$name was replaced"; exit 1; }
done
echo ok
