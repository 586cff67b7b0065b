#!/usr/bin/env bash
# Runs the Windows build's usb-check.exe under Wine (32-bit): SetupAPI's USB interface set and the
# two discoveries over it, the device-change window, its registration for the USB interface class,
# and WM_DEVICECHANGE messages reaching its procedure. Wine has no USB printer, so the discoveries
# find none; plugging one in is covered on the simulated machine.
# Usage: bash scripts/wine-usb-check.sh BUILD_DIR OUT_DIR   (BUILD_DIR holds win32/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# The window needs a screen: the check runs itself again on a virtual one when there is none.
source "$top/scripts/wine-screen.sh"
# A Wine server still running from a check without the virtual screen would keep the window from opening.
timeout 60 wineserver -k 2>/dev/null || true
check=$build/win32/tools/win32-usb-check/usb-check.exe
announce_program "$check"
require_32bit_wine "$check"
cd "$out"
rc=0
timeout 300 wine "$check" run >usb-check.log 2>&1 || rc=$?
cat usb-check.log
if [ $rc -ne 0 ]; then
  echo "usb-check ended with status $rc"
  exit 1
fi
grep -Eq '^([0-9]+) of \1 checks passed' usb-check.log
echo "the USB seam's Windows side works under Wine"
