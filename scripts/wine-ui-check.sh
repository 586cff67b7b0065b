#!/usr/bin/env bash
# Runs the control sampler of the Windows build (control-sampler.exe, a window of every control and
# window kind of the dialog framework, made from the generated resource script) under Wine on a
# virtual screen and drives it with dialog-drive.exe: a button on the first tab page answers on that
# page, choosing the second tab shows its page and tells the window, ticking a check list entry
# reaches the page's handler, an up-down steps its number field unless the window refuses (while
# "Lock" is ticked), the window's timer counts on while a modal child is open, and OK ends the
# program with status 0. Fails at the first step that does not
# answer as it should.
# Usage: bash scripts/wine-ui-check.sh BUILD_DIR OUT_DIR
#   BUILD_DIR holds win32/ (control-sampler.exe, dialog-drive.exe); OUT_DIR gets screenshots and wine.log.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/wine-screen.sh" "$1" "$2"
source "$top/scripts/wine-logoloft-common.sh"  # drive, shot, wait_ended
run=$(mktemp -d)
sampler_pid=
stop() {
  if [ -n "$sampler_pid" ]; then kill "$sampler_pid" 2>/dev/null || true; fi
  timeout 60 wineserver -k 2>/dev/null || true
  rm -rf "$run"
}
trap stop EXIT


timeout 60 wineserver -k 2>/dev/null || true
for exe in "$build/win32/tools/win32-ui-check/control-sampler.exe" "$build/win32/tools/win32-drive/dialog-drive.exe"; do
  announce_program "$exe"
  cp "$exe" "$run/"
done
# dialog-drive.exe without arguments is the probe (status 2); its first run also makes the prefix.
require_32bit_wine "$run/dialog-drive.exe"
(cd "$run" && exec wine control-sampler.exe) >"$out/wine.log" 2>&1 &
sampler_pid=$!

w="Control Sampler"
drive wait "$w" 180 || fail "no window named \"$w\" appeared"
echo "window found: \"$w\""
shot "$out/shot.png" "$w" || fail "no screenshot of the window"

# The first page (Text) is shown: its button answers on the page.
drive click "$w" 1102 || fail "cannot press Count on the Text page"
drive wait-text "$w" 1103 "Counted: 1" 30 || fail "the Text page did not count the press"
echo "Text page: Count pressed, the page shows \"Counted: 1\""

# The second tab: its page appears and the window hears of the change.
drive select-tab "$w" 1010 1 || fail "cannot choose the second tab"
drive wait-text "$w" 1011 "Page: Printers" 30 || fail "the window was not told of the tab change"
ticked=$(drive text "$w" 1202) || fail "cannot read the Printers page's label"
[ "$ticked" = "Ticked: 0" ] || fail "the Printers page shows \"$ticked\" before any tick"
echo "Printers tab chosen; its page reads \"$ticked\""

# Ticking the first entry of the sorted check list reaches the page's handler.
drive tick "$w" 1201 0 || fail "cannot click the first entry's check box"
drive wait-text "$w" 1202 "Ticked: 1" 30 || fail "the page did not hear of the tick"
drive entry-checked "$w" 1201 0 || fail "the first entry is not ticked"
echo "check list: first entry ticked, the page shows \"Ticked: 1\""
shot "$out/shot-printers.png" "$w" || fail "no screenshot of the window"

# The up-down steps its number field; while Lock is ticked the window refuses every step.
drive spin "$w" 1020 up || fail "cannot click the up-down's up arrow"
drive wait-text "$w" 1019 "1" 30 || fail "the up arrow did not step the number to 1"
drive click "$w" 1021 || fail "cannot tick Lock"
drive checked "$w" 1021 || fail "Lock is not ticked"
drive spin "$w" 1020 up || fail "cannot click the up-down's up arrow"
drive idle "$w" 30 || fail "the window did not become idle"
number=$(drive text "$w" 1019) || fail "cannot read the number field"
[ "$number" = "1" ] || fail "a refused step moved the number to \"$number\""
echo "up-down: stepped to 1, then refused while locked"

# The window's one-second timer keeps counting while its modal child is open.
drive click "$w" 1061 || fail "cannot press Child"
drive wait "Child" 30 || fail "the modal child did not open"
before=$(drive text "$w" 1062) || fail "cannot read the tick count"
after=$before
for _ in $(seq 1 10); do
  sleep 1
  after=$(drive text "$w" 1062) || fail "cannot read the tick count"
  [ "$after" != "$before" ] && break
done
[ "$after" != "$before" ] || fail "the tick count stayed \"$before\" while the child was open"
echo "timer under the modal child: \"$before\" became \"$after\""
drive click "Child" 1 || fail "cannot press the child's OK"
drive wait-gone "Child" 30 || fail "the child did not close"

drive click "$w" 1 || fail "cannot press OK"
wait_ended "$sampler_pid" 30 || fail "the sampler still runs 30 s after OK"
rc=0
wait "$sampler_pid" || rc=$?
sampler_pid=
[ $rc -eq 0 ] || fail "the sampler ended with status $rc after OK"
echo "sampler ended with OK"
