#!/bin/sh
# The translator's tool on the files that a first launch of the game writes:
#   translations_tool_test.sh DEEPLINE DEEPLINE_TRANSLATIONS SCRATCH_DIR
set -eu
game="$1" tool="$2" data="$3"
rm -rf "$data"
# The intro hands over to the language scene after about nine seconds; its hub writes the files.
"$game" --headless --frames 700 --data-dir "$data" >/dev/null 2>&1
for code in en ru; do
  "$tool" check "$data/Translation/$code.qordata"
done
"$tool" list "$data/Translation" > "$data/list.txt"
grep -q "^en	English$" "$data/list.txt"
grep -q "^ru	Русский$" "$data/list.txt"
# A file with problems fails and names its lines.
printf '$lang:Broken\n@broken\n@score:a\n@score:b\n' > "$data/Translation/xx.qordata"
if "$tool" check "$data/Translation/xx.qordata" > "$data/check.txt"; then exit 1; fi
grep -q "xx.qordata:2: rejected" "$data/check.txt"
grep -q "xx.qordata:4: @score is defined again" "$data/check.txt"
grep -q "missing @menu_exit" "$data/check.txt"
# Adding an id, then a usage error.
"$tool" add "$data/Translation/xx.qordata" menu_exit "Leave" | grep -q "Database updated"
tail -c 16 "$data/Translation/xx.qordata" | grep -q "@menu_exit:Leave"
set +e
"$tool" frobnicate >/dev/null 2>&1
test $? -eq 2
