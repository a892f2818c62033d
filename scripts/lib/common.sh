# Shared by scripts/play and scripts/test: the package check and the build folders.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# DEEPLINE_JOBS caps the parallel jobs where several builds share one machine.
JOBS="${DEEPLINE_JOBS:-$(nproc 2>/dev/null || echo 2)}"

missing_packages() {
  local pkg
  while read -r pkg; do
    pkg="${pkg%%#*}"
    pkg="$(echo "$pkg" | tr -d '[:space:]')"
    [ -z "$pkg" ] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      echo "$pkg"
    fi
  done < "$ROOT/scripts/packages.txt"
}

# Runs an apt-get command with its output kept out of the terminal, unless it fails: then it is shown.
quiet_apt() {
  local out status=0
  out="$(mktemp)"
  "$@" >"$out" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "This failed (exit $status): $*"
    cat "$out"
  fi
  rm -f "$out"
  return "$status"
}

# Installs what is missing: as root with apt-get, else through sudo when it works
# without a prompt we cannot answer; otherwise prints the one line to run and stops.
ensure_packages() {
  local missing
  missing="$(missing_packages | tr '\n' ' ')"
  [ -z "${missing// /}" ] && return 0
  echo "Installing missing packages: $missing"
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    { quiet_apt apt-get update && quiet_apt apt-get install -y $missing; } || exit 1
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    { quiet_apt sudo DEBIAN_FRONTEND=noninteractive apt-get update &&
      quiet_apt sudo DEBIAN_FRONTEND=noninteractive apt-get install -y $missing; } || exit 1
  elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
    # sudo asks for the password on the terminal first.
    { sudo -v && quiet_apt sudo apt-get update && quiet_apt sudo apt-get install -y $missing; } || exit 1
  else
    echo "Some packages are missing. Install them with:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
  echo "Installed."
}

# configure_build DIR BUILD_TYPE [cmake options...]
configure_build() {
  local dir="$1" type="$2"
  shift 2
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}
