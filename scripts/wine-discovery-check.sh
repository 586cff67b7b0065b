#!/usr/bin/env bash
# Runs Logoloft.exe of the Windows build under Wine (32-bit) on a virtual screen, started with the
# name of an installed printer, in a Wine prefix of its own: the printer "P8 Receipt" is created on
# COM2: (through the spooler's registry, as Wine's spooler keeps its printers) with "9600,n,8,1" in
# the Ports key, and NV.inf has discovery on (USEPSP=1). The check reads that Logoloft wrote the
# printer's port and line settings into NV.inf and shows them, that the printer is on "FILE:"
# while Logoloft runs, and that it is back on COM2: after EXIT. Screenshot in OUT_DIR.
# Usage: bash scripts/wine-discovery-check.sh BUILD_DIR OUT_DIR   (BUILD_DIR holds win32/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$build" "$out"
fi
export WINEPREFIX=$build/wineprefix32-discovery
source "$top/scripts/wine-env.sh"
source "$top/scripts/wine-logoloft-common.sh"
run=$(mktemp -d)
trap 'stop_wine; rm -rf "$run"' EXIT


printer="P8 Receipt"
printer_key="HKLM\\System\\CurrentControlSet\\Control\\Print\\Printers\\$printer"
ports_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\Ports'

# registry_value KEY NAME: the data of one string value in the Wine registry.
registry_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_SZ *//p"
}

timeout 60 wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
logoloft_prepare "$build/win32/logoloft/win32/Logoloft.exe" "$build/win32/tools/win32-drive/dialog-drive.exe"
require_32bit_wine "$run/dialog-drive.exe"

# NV.inf: discovery on, and a port other than the printer's, so that what discovery writes shows.
sed -i 's/^USEPSP=.*/USEPSP=1\r/' "$run/NV.inf"
sed -i '/^\[COMMUNICATION\]/,$ { s/^PORTNAME=.*/PORTNAME=COM1\r/; s/^BAUDRATE=.*/BAUDRATE=19200\r/ }' "$run/NV.inf"

wine reg add "$ports_key" /v "COM2:" /t REG_SZ /d "9600,n,8,1" /f >/dev/null 2>&1
for value in "Name=$printer" "Port=COM2:" "Printer Driver=Generic / Text Only" "Print Processor=WinPrint" \
             "Datatype=RAW" "Description=discovery check"; do
  wine reg add "$printer_key" /v "${value%%=*}" /t REG_SZ /d "${value#*=}" /f >/dev/null 2>&1
done
wine reg add "$printer_key" /v Attributes /t REG_DWORD /d 0 /f >/dev/null 2>&1
[ "$(registry_value "$printer_key" Port)" = "COM2:" ] || fail "the printer could not be created on COM2:"
echo "printer \"$printer\" on COM2:, Ports entry COM2: = $(registry_value "$ports_key" "COM2:")"

(cd "$run" && exec wine Logoloft.exe "$printer") >"$out/wine.log" 2>&1 &
logoloft_pid=$!
caption=$(inf_value DESCRIPTION)  # discovery on: the caption is DESCRIPTION alone
drive wait "$caption" 180 || fail "no window named \"$caption\" appeared"
shot "$out/discovery.png" "$caption" || fail "no screenshot of the window"

expect_inf() {
  local got
  got=$(sed -n '/^\[COMMUNICATION\]/,$ p' "$run/NV.inf" | sed -n "s/^$1=//p" | tr -d '\r' | head -n1)
  [ "$got" = "$2" ] || fail "NV.inf has $1=\"$got\", not \"$2\""
}
for pair in INTERFACE=0 PORTNAME=COM2 BAUDRATE=9600 DATABITS=8 PARITY=NONE STOPBITS=1 FLOWCONTROL=0; do
  expect_inf "${pair%%=*}" "${pair#*=}"
done
echo "NV.inf: INTERFACE=0 PORTNAME=COM2 BAUDRATE=9600 DATABITS=8 PARITY=NONE STOPBITS=1 FLOWCONTROL=0"
shown_port=$(drive text "$caption" 1066 | tr -d '\r') || fail "cannot read the port shown"
shown_baud=$(drive text "$caption" 1067 | tr -d '\r') || fail "cannot read the baud rate shown"
[ "$shown_port" = COM2 ] && [ "$shown_baud" = 9600 ] || fail "the window shows port \"$shown_port\" at \"$shown_baud\""
echo "the window shows port $shown_port at $shown_baud baud"

while_running=$(registry_value "$printer_key" Port)
[ "$while_running" = "FILE:" ] || fail "while Logoloft runs the printer is on \"$while_running\", not FILE:"
echo "while Logoloft runs the printer is on $while_running"

drive click "$caption" 1 >/dev/null || fail "cannot click EXIT"
wait_ended "$logoloft_pid" 60 || fail "Logoloft did not end after EXIT"
logoloft_pid=
after=$(registry_value "$printer_key" Port)
[ "$after" = "COM2:" ] || fail "after EXIT the printer is on \"$after\", not COM2:"
[ "$(registry_value "$printer_key" Description)" = "discovery check" ] || fail "the printer lost its comment"
echo "after EXIT the printer is back on $after, its other settings kept"
echo "discovery check passed"
