#!/usr/bin/env bash
# Runs the Windows build of the conversion commands (the 32-bit logoloft-check.exe) under Wine and
# checks that it writes the same .prn bytes as the host build.
# Usage: bash scripts/wine-check.sh BUILD_DIR OUT_DIR   (BUILD_DIR holds host/ and win32/; the .prn
#                                                       files are left in OUT_DIR)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
source "$top/scripts/wine-env.sh"
check=$build/win32/tools/win32-check/logoloft-check.exe
cli=$build/host/tools/logoloft-cli/logoloft-cli
announce_program "$check"
require_32bit_wine "$check"
cp "$top"/samples/*.bmp "$out/"
cd "$out"
failed=0
for type in 0 1 2 4; do
  "$cli" prn --model-type $type --width 512 -o host-$type.prn one-colour.bmp two-colour.bmp gradient.bmp >/dev/null
  timeout 300 wine "$check" prn --model-type $type --width 512 \
    -o win-$type.prn one-colour.bmp two-colour.bmp gradient.bmp >/dev/null
  if cmp -s host-$type.prn win-$type.prn; then
    echo "model type $type: Windows and host builds wrote the same $(stat -c %s host-$type.prn) bytes"
  else
    echo "model type $type: the Windows build's .prn differs from the host build's"
    failed=1
  fi
done
exit $failed
