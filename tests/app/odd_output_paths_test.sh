#!/bin/sh
# The paths given to --screenshot and --tour: what is no file (a named pipe, a device, a folder) is
# neither replaced nor waited on, and one that cannot be a folder stops the tour with a message rather
# than an abort. Usage: odd_output_paths_test.sh GAME DIR
set -u
game="$1"
dir="$2"
rm -rf "$dir"
mkdir -p "$dir"
mkfifo "$dir/pipe.png" || exit 1
mkdir "$dir/folder.png"
# The null device's numbers; making one needs root.
mknod "$dir/device.png" c 1 3 2>/dev/null
echo plain >"$dir/plain"
for target in pipe.png device.png folder.png; do
  [ -e "$dir/$target" ] || continue
  out=$(timeout 60 "$game" --data-dir "$dir/data" --window 320x180 --frames 2 --screenshot "$dir/$target" 2>&1)
  code=$?
  if [ $code -ne 1 ]; then echo "--screenshot $target exited with $code: $out"; exit 1; fi
  case "$out" in
    *"Cannot replace $dir/$target: it is a "*", not a file; it is left as it is"*) ;;
    *) echo "--screenshot $target did not say what it found: $out"; exit 1 ;;
  esac
done
[ -p "$dir/pipe.png" ] && [ -d "$dir/folder.png" ] || { echo "a --screenshot target was replaced"; exit 1; }
if [ -e "$dir/device.png" ] && [ ! -c "$dir/device.png" ]; then echo "the device was replaced"; exit 1; fi
for target in pipe.png plain/tour; do
  out=$(timeout 60 "$game" --tour "$dir/$target" 2>&1)
  code=$?
  if [ $code -ne 1 ]; then echo "--tour $target exited with $code: $out"; exit 1; fi
  case "$out" in
    *"deepline: cannot save the tour in $dir/$target: "*) ;;
    *) echo "--tour $target gave no message: $out"; exit 1 ;;
  esac
done
echo ok
