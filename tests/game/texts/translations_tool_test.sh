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
# The game's bounds, whatever path it is given: a named pipe, an endless device, a folder and a file too
# large are refused at once, saying what they are, and left as they are.
mkfifo "$data/pipe.qordata"
head -c 1100000 /dev/zero | tr '\0' '#' > "$data/large.qordata"
for path in "$data/pipe.qordata" /dev/zero "$data/Translation" "$data/large.qordata"; do
  for command in check add; do
    if [ "$command" = add ]; then out=$(timeout 20 "$tool" add "$path" some_id "Text" 2>&1); else
      out=$(timeout 20 "$tool" check "$path" 2>&1); fi
    code=$?
    test $code -eq 1 || { echo "$command $path exited with $code: $out"; exit 1; }
    case "$out" in
      *"not a file"* | *"larger than 1048576 bytes"*) ;;
      *) echo "$command $path said: $out"; exit 1 ;;
    esac
  done
done
test -p "$data/pipe.qordata"
mkdir "$data/listed" && mkfifo "$data/listed/xx.qordata"
out=$(timeout 20 "$tool" list "$data/listed" 2>&1)
test $? -eq 0 || { echo "list of a folder with a pipe failed: $out"; exit 1; }
echo "$out" | grep -q "xx.qordata is skipped: it is a named pipe (FIFO), not a file"
