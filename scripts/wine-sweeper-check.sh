#!/usr/bin/env bash
# Runs the Windows build's sweeper-check.exe under Wine (32-bit) beside Sweeper5.dll and
# Sweeper6.dll, in a Wine prefix where nothing of the driver is installed: each module is loaded by
# name, its export bound by name and called with "P-8" and "E", and the program must return.
# Usage: bash scripts/wine-sweeper-check.sh BUILD_DIR OUT_DIR   (BUILD_DIR holds win32/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
source "$top/scripts/wine-env.sh"
check=$build/win32/tools/win32-sweeper-check/sweeper-check.exe
announce_program "$check"
require_32bit_wine "$check"
cp "$check" "$build/win32/sweeper/Sweeper5.dll" "$build/win32/sweeper/Sweeper6.dll" "$out/"
cd "$out"
rc=0
# Each call stops and starts the spooler service and waits 6 s for it.
timeout 300 wine ./sweeper-check.exe run >sweeper-check.log 2>&1 || rc=$?
cat sweeper-check.log
if [ $rc -ne 0 ]; then
  echo "sweeper-check ended with status $rc"
  exit 1
fi
grep -q 'RemoveFromWin2k("P-8", "E") returned' sweeper-check.log
grep -q 'RemoveFromVISTA("P-8", "E") returned' sweeper-check.log
echo "both uninstall modules were loaded, bound by name and called, and returned"
