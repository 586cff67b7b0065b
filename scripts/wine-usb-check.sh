#!/usr/bin/env bash
# The USB side of the Windows build under Wine (32-bit), on a virtual screen:
# 1. usb-check.exe: SetupAPI's USB interface set and the two discoveries over it, the device-change
#    window, its registration for the USB interface class, and WM_DEVICECHANGE messages reaching
#    its procedure with their records read.
# 2. Pinset.exe: the "USB" radio runs the program's USB discovery; Wine has no USB printer, so the
#    window says "Printer is not connected by USB.\nPlease, turn on the printer!!" and falls back
#    to the serial interface. Plugging a printer in is covered on the simulated machine.
# Usage: bash scripts/wine-usb-check.sh BUILD_DIR OUT_DIR   (BUILD_DIR holds win32/; OUT_DIR gets
# usb-check.log, wine.log and the screenshots)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# The windows need a screen: the check runs itself again on a virtual one when there is none.
source "$top/scripts/wine-screen.sh"
source "$top/scripts/wine-logoloft-common.sh"
caption="Quillon P-8 Pinset V1.0.0"
serial=1018 usb=1020 port_list=1022 exit_button=2

run=$(mktemp -d)
pinset_pid=
cleanup() {
  if [ -n "$pinset_pid" ]; then kill "$pinset_pid" 2>/dev/null || true; wait "$pinset_pid" 2>/dev/null || true; fi
  stop_wine
  rm -rf "$run"
}
trap cleanup EXIT

# A Wine server still running from a check without the virtual screen would keep the windows from opening.
timeout 60 wineserver -k 2>/dev/null || true
check=$build/win32/tools/win32-usb-check/usb-check.exe
announce_program "$check"
require_32bit_wine "$check"
rc=0
(cd "$out" && timeout 300 wine "$check" run) >"$out/usb-check.log" 2>&1 || rc=$?
cat "$out/usb-check.log"
[ $rc -eq 0 ] || fail "usb-check ended with status $rc"
grep -Eq '^([0-9]+) of \1 checks passed' "$out/usb-check.log" || fail "not every check of usb-check passed"

announce_program "$build/win32/pinset/win32/Pinset.exe"
cp "$build/win32/pinset/win32/Pinset.exe" "$run/Pinset.exe"
cp "$build/win32/tools/win32-drive/dialog-drive.exe" "$run/dialog-drive.exe"
(cd "$run" && exec wine Pinset.exe) >"$out/wine.log" 2>&1 &
pinset_pid=$!
drive wait "$caption" 180 || fail "no main window \"$caption\""
drive click "$caption" $usb || fail "cannot choose USB"
said=$(drive message Information 60) || fail "no \"Information\" box after choosing USB"
shot "$out/no-usb-printer.png" || true
case "$said" in
  "Printer is not connected by USB."*"Please, turn on the printer!!") ;;
  *) fail "choosing USB said \"$said\"" ;;
esac
echo "USB with no printer: \"$said\""
drive checked "$caption" $serial || fail "the window did not fall back to SERIAL"
port=$(drive text "$caption" $port_list) || fail "cannot read the port list"
[ "$port" = COM1 ] || fail "the port list shows \"$port\" after the fallback"
echo "the window fell back to SERIAL with COM1"
shot "$out/fallen-back.png" "$caption" || fail "no screenshot after the fallback"
drive click "$caption" $exit_button || fail "cannot press Exit"
wait_ended "$pinset_pid" 30 || fail "Pinset still runs 30 s after Exit"
pinset_pid=
echo "the USB seam's Windows side works under Wine"
