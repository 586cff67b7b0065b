#!/usr/bin/env bash
# Runs the installer and the uninstaller of the Windows build under Wine (32-bit) on a virtual
# screen, from a medium laid out by make-medium.sh, in a Wine prefix of their own: Drivewright.exe
# with "COM2" chosen installs the driver and the printer "Quillon P-8" on COM2:, which the spooler
# then lists and keeps in the registry; the program folder holds the six files and the uninstall
# entry is written; Driveclear.exe lists that printer, removes it with the driver, and the
# uninstall entry, the monitor and the model's driver files are gone and the spooler's time-outs
# are 15 and 90 again. Each box the programs show is logged with its text; the restart questions
# are answered No, and any other box (an error the program reports) fails the check. Screenshots of both progress windows at work and at the restart
# question go to OUT_DIR. Where Wine's spooler or SetupAPI does a step otherwise than Windows, the
# check says so at its end.
# Usage: bash scripts/wine-driver-check.sh BUILD_DIR OUT_DIR   (BUILD_DIR holds win32/)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$build" "$out"
fi
# A prefix of its own: the check installs a driver and restarts the spooler.
export WINEPREFIX=$build/wineprefix32-driver
source "$top/scripts/wine-env.sh"
source "$top/scripts/wine-logoloft-common.sh"  # drive, shot, wait_ended
run=$(mktemp -d)
medium=$run/medium
program_pid=
stop() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  timeout 60 wineserver -k 2>/dev/null || true
  rm -rf "$run"
}
trap stop EXIT


installer="Quillon P-8 installer"
progress="Quillon P-8 Installation Progress"
uninstaller="Quillon P-8 uninstaller"
uninstall_key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Quillon_P-8'
printer_key='HKLM\System\CurrentControlSet\Control\Print\Printers\Quillon P-8'
program_folder=$WINEPREFIX/drive_c/windows/P-8

# A Wine server left from a check without the virtual screen would keep every window from opening.
timeout 60 wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
bash "$top/scripts/make-medium.sh" "$build/win32" "$medium"
cp "$build/win32/tools/win32-drive/dialog-drive.exe" "$run/"
announce_program "$medium/Drivewright.exe"
announce_program "$medium/Driveclear.exe"
# dialog-drive.exe without arguments is the probe (status 2); its first run also makes the prefix.
require_32bit_wine "$run/dialog-drive.exe"

# answer_boxes CAPTION PID LOG SHOT: until the program PID ends, logs the text of every box with
# CAPTION and answers it: No to the restart question (after a screenshot SHOT of the screen with
# the progress window behind it). Any other box is a failure the program reported (a spooler call's
# error code, a module that did not load): the check fails with its text.
answer_boxes() {
  local caption=$1 pid=$2 log=$3 screenshot=$4 text
  while kill -0 "$pid" 2>/dev/null; do
    if ! drive wait "$caption" 2 >/dev/null 2>&1; then continue; fi
    text=$(drive text "$caption" 0xFFFF 2>/dev/null) || continue
    printf 'box "%s": %s\n' "$caption" "$(tr '\r\n' '  ' <<<"$text")" | tee -a "$log"
    if [[ $text == "Restart the computer can take effect."* ]]; then
      /usr/bin/import -window root "$screenshot" && echo "screenshot: $screenshot"
      drive click "$caption" 7 >/dev/null || fail "cannot answer No to the restart question"
    else
      fail "the program reported: $(tr '\r\n' '  ' <<<"$text")"
    fi
  done
}

# registry_value KEY NAME: the data of one string value in the Wine registry.
registry_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_SZ *//p"
}

# progress_shots NAME: screenshots of the screen 1, 2 and 3 seconds on, while a progress window
# is at its work (which holds the window's program: nothing can be asked of it meanwhile).
progress_shots() {
  local second
  for second in 1 2 3; do
    sleep 1
    /usr/bin/import -window root "$out/$1-$second.png" && echo "screenshot: $out/$1-$second.png"
  done
}

echo "--- Drivewright.exe from the medium, COM2 chosen"
(cd "$medium" && exec wine Drivewright.exe) >"$out/drivewright.log" 2>&1 &
program_pid=$!
drive wait "Select Port Type" 180 || fail "no \"Select Port Type\" window appeared"
drive checked "Select Port Type" 1007 || fail "LPT1 is not the first choice"
drive click "Select Port Type" 1008 || fail "cannot choose COM2"
drive checked "Select Port Type" 1008 || fail "COM2 is not chosen"
drive click "Select Port Type" 1 || fail "cannot press Next"
progress_shots drivewright-progress
answer_boxes "$installer" "$program_pid" "$out/boxes.log" "$out/drivewright-restart.png"
rc=0
wait "$program_pid" || rc=$?
program_pid=
[ $rc -eq 0 ] || fail "Drivewright.exe ended with status $rc"
echo "Drivewright.exe ended with status 0"

echo "--- what the installation left"
port=$(registry_value "$printer_key" Port)
[ "$port" = "COM2:" ] || fail "the printer \"Quillon P-8\" in the registry has port \"$port\", not COM2:"
driver=$(registry_value "$printer_key" "Printer Driver")
[ "$driver" = "Quillon P-8" ] || fail "the printer's driver is \"$driver\""
echo "registry: printer \"Quillon P-8\" on $port with the driver \"$driver\""
monitor_key='HKLM\System\CurrentControlSet\Control\Print\Monitors\Quillon Language Monitor P-8'
wine reg query "$monitor_key" >/dev/null 2>&1 || fail "no monitor \"Quillon Language Monitor P-8\" in the registry"
[ -e "$WINEPREFIX/drive_c/windows/system32/MONP8.DLL" ] || fail "no monitor file MONP8.DLL in the system folder"
driver_folder=$WINEPREFIX/drive_c/windows/system32/spool/drivers/w32x86/3
model_files=(P8E.DLL P8E.GPD UIP8.DLL UIP8.INI UNIP8.DLL)
for file in "${model_files[@]}"; do
  ls "$driver_folder" 2>/dev/null | grep -qix "$file" || fail "the driver folder lacks $file"
done
echo "the monitor is registered with MONP8.DLL, and the driver folder holds the model's files"
for file in Driveclear.exe Logoloft.exe NV.inf Pinset.exe Sweeper5.dll Sweeper6.dll; do
  cmp -s "$medium/$file" "$program_folder/$file" || fail "the program folder lacks $file (or holds another one)"
done
echo "program folder C:\\windows\\P-8: $(ls "$program_folder" | tr '\n' ' ')"
# The entry's strings are written without their terminating zero, which reg.exe of Wine misreads:
# regedit's export reads them as they are.
timeout 120 wine regedit /E "$run/uninstall.reg" "${uninstall_key/HKLM/HKEY_LOCAL_MACHINE}" ||
  fail "no uninstall entry"
iconv -f UTF-16 -t UTF-8 "$run/uninstall.reg" | tr -d '\r' | tee "$out/uninstall-entry.reg" | sed -n 's/^"/  "/p'
grep -qx '"DisplayName"="Quillon P-8 Windows Driver V1.0.0E"' "$out/uninstall-entry.reg" || fail "DisplayName is wrong"
grep -qx '"UninstallString"="C:\\\\windows\\\\P-8\\\\Driveclear.exe"' "$out/uninstall-entry.reg" ||
  fail "UninstallString is wrong"
grep -qx '"Quillon P-8"=""' "$out/uninstall-entry.reg" || fail "the value \"Quillon P-8\" is wrong"
grep -q '^"InfFile"="C:\\\\windows\\\\inf\\\\' "$out/uninstall-entry.reg" || fail "InfFile names no INF in C:\\windows\\inf"

echo "--- Driveclear.exe from the program folder"
(cd "$program_folder" && exec wine Driveclear.exe) >"$out/driveclear.log" 2>&1 &
program_pid=$!
drive wait "$uninstaller" 180 || fail "no \"$uninstaller\" window appeared"
drive idle "$uninstaller" 60 || fail "the uninstaller did not become idle"
entries=$(drive entries "$uninstaller" 1006 | tr -d '\r') || fail "cannot read the printer list"
[ "$entries" = "Quillon P-8" ] || fail "the uninstaller lists \"$entries\", not the printer \"Quillon P-8\""
echo "the uninstaller lists the spooler's printers of the driver: $entries"
shot "$out/driveclear-list.png" "$uninstaller" || fail "no screenshot of the uninstaller"
drive tick "$uninstaller" 1006 0 || fail "cannot tick \"Quillon P-8\""
drive entry-checked "$uninstaller" 1006 0 || fail "\"Quillon P-8\" is not ticked"
drive click "$uninstaller" 1001 || fail "cannot press Uninstall"
progress_shots driveclear-progress
answer_boxes "$uninstaller" "$program_pid" "$out/boxes.log" "$out/driveclear-restart.png"
rc=0
wait "$program_pid" || rc=$?
program_pid=
[ $rc -eq 0 ] || fail "Driveclear.exe ended with status $rc"
echo "Driveclear.exe ended with status 0"

echo "--- what the removal left"
if wine reg query "$printer_key" >/dev/null 2>&1; then fail "the printer \"Quillon P-8\" is still there"; fi
drivers_key='HKLM\System\CurrentControlSet\Control\Print\Environments\Windows NT x86\Drivers\Version-3\Quillon P-8'
if wine reg query "$drivers_key" >/dev/null 2>&1; then fail "the driver \"Quillon P-8\" is still there"; fi
if wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "the uninstall entry is still there"; fi
if wine reg query "$monitor_key" >/dev/null 2>&1; then fail "the monitor \"Quillon Language Monitor P-8\" is still there"; fi
echo "printer, driver, monitor and uninstall entry are gone"
# The model's own driver files go; the shared printer driver files stay for other printers.
for file in "${model_files[@]}"; do
  if ls "$driver_folder" 2>/dev/null | grep -qix "$file"; then fail "the driver file $file is still there"; fi
done
[ ! -e "$WINEPREFIX/drive_c/windows/system32/MONP8.DLL" ] || fail "the monitor file MONP8.DLL is still there"
echo "the model's driver files and MONP8.DLL are gone; left in the driver folder: $(ls "$driver_folder" | tr '\n' ' ')"
# The spooler's time-outs in the user's profile are back at the system's values.
windows_key='HKCU\Software\Microsoft\Windows NT\CurrentVersion\Windows'
not_selected=$(registry_value "$windows_key" DeviceNotSelectedTimeout)
retry=$(registry_value "$windows_key" TransmissionRetryTimeout)
[ "$not_selected" = 15 ] && [ "$retry" = 90 ] ||
  fail "the time-outs read \"$not_selected\" and \"$retry\", not 15 and 90"
echo "DeviceNotSelectedTimeout=15 and TransmissionRetryTimeout=90 in the user's profile"

# What Wine's spooler and SetupAPI do otherwise than Windows' (the simulated machine's tests cover
# these steps): said here, not failed.
processor_key='HKLM\System\CurrentControlSet\Control\Print\Environments\Windows NT x86\Print Processors\Quillon PRINT PROCESSOR P-8'
if wine reg query "$processor_key" >/dev/null 2>&1; then
  echo "Wine: the print processor \"Quillon PRINT PROCESSOR P-8\" is still registered after the removal"
fi
if ls "$WINEPREFIX/drive_c/windows/inf" | grep -qix 'p8\.pnf'; then
  echo "Wine: SetupCopyOEMInfA kept the INF's own name (P8.INF, not oemN.inf), and its P8.pnf stays after SetupUninstallOEMInfA"
fi
