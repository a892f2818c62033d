#!/bin/sh
# A file the game replaces is renamed into place and then its folder is synced, so that a power cut
# after the rename cannot bring the old file back: seen in the system calls of a first launch, which
# writes the built-in translation files.
# Usage: folder_sync_test.sh GAME DATA_DIR
set -u
game="$1"
data="$2"
rm -rf "$data"
mkdir -p "$data"
# The first launch writes the built-in translation files by replacing renames.
# Leaks cannot be looked for under a tracer.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" strace -f -qq -e trace=rename,renameat,renameat2,openat,fsync -o "$data/calls.txt" \
  "$game" --headless --frames 700 --data-dir "$data" >/dev/null 2>&1 || { echo "the game did not run"; exit 1; }
# Right after the rename onto en.qordata: the Translation folder opened as a folder, and that descriptor
# synced next (close is not traced, so a descriptor number may come back for another file).
awk -v folder="$data/Translation\"" '
  step == 2 && $0 ~ ("fsync\\(" n "\\)") { print "synced"; exit }
  step == 1 && index($0, folder) && /O_DIRECTORY/ { n = $NF; step = 2; next }
  { step = 0 }
  /rename.*en\.qordata\.[A-Za-z0-9]*\.part", .*en\.qordata"/ { step = 1 }
' "$data/calls.txt" | grep -q synced || {
  echo "no sync of the folder after the rename:"
  grep -A3 'rename' "$data/calls.txt" | head -20
  exit 1
}
echo ok
