#!/usr/bin/env bash
# Starts the Windows Pinset.exe under Wine on a virtual screen, chooses Ethernet to a virtual
# printer (its address and port typed into the window), presses "Check Communication" and checks
# that the window says "Printer is connected.", enables "Self Test", "Run Manager" and "Command Test
# Editor" and disables "Check Communication", and that the printer received the check's commands.
# Then "Run Manager": the waiting window, "Get Status" and "Exit" enabled once it goes, "Get Status"
# with "Success to get status of printer." (screenshots of both setting pages, and of the memory
# switch page paged forward to switch 4), "Save Status" through the file dialog (the file's 316
# bytes checked on disk), "Initialize Status" and "Set Status" with "Success to set status of
# printer", "Load Status" of the saved file through the file dialog (the page shows the printer's
# settings again), "Exit" back to the main window; and the printer, whose switches were set
# beforehand, keeps every switch with all pins off. Then closes the window with "Exit".
# dialog-drive.exe acts on the window by caption and control id.
# Usage: bash scripts/wine-pinset-check.sh BUILD_DIR OUT_DIR
#   BUILD_DIR holds host/ (printer-sim) and win32/ (Pinset.exe, dialog-drive.exe).
#   OUT_DIR gets the screenshots, wine.log and the printer's log and state folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$build" "$out"
fi
source "$top/scripts/wine-pinset-common.sh"
cli=$build/host/tools/pinset-cli/pinset-cli
caption=$pinset_caption
status=$pinset_status
# Control ids of the status dialog.
settings_tab=$pinset_settings_tab get_status=$pinset_get_status set_status=$pinset_set_status
initialize_status=1006 status_exit=1007 save_status=1004 load_status=1005
# On the memory switch page: the switch number and "&Next >" (page:1010: the tab control has 1010 too).
switch_number=1000 next_page=page:1010
# On the printer setting page: the code page list and the entrance time.
code_page_list=11 entrance_time=1035
# The common file dialog: its file name field and its Save or Open button.
file_name=1148 file_ok=1
# The eight buttons as ID:TEXT (the text tells "Print Codepage" from the page's "< &Back", both 1009).
status_buttons=("1011:Print Status" "1009:Print Codepage" "1002:Get Status" "1003:Set Status" "1004:Save Status"
                "1005:Load Status" "1006:Initialize Status" "1007:Exit")
firmware_text=1059 model_text=1061
# Control ids of the main window.
check=$pinset_check exit_button=2
action_buttons=(1023 1030 1033)

# enabled_state ID: "disabled" or "enabled", as the window's control list shows control ID.
enabled_state() {
  local line
  line=$(grep -E "^ *$1 " <<<"$controls") || fail "the window has no control $1"
  if grep -q '(disabled)$' <<<"$line"; then echo disabled; else echo enabled; fi
}

# button_state ID:TEXT: "disabled" or "enabled", as the control list shows the button ID with TEXT.
button_state() {
  local line
  line=$(grep -E "^ *${1%%:*} +Button +\"${1#*:}\"" <<<"$controls") || fail "the window has no button $1"
  if grep -q '(disabled)$' <<<"$line"; then echo disabled; else echo enabled; fi
}

# choose_file DIALOG BUTTON PATH: presses BUTTON of the status dialog, types PATH (a Unix path, given
# through drive Z:) into the file dialog captioned DIALOG, presses its Save or Open button and waits
# until the status dialog has done what the button asked.
choose_file() {
  drive click "$status" "$2" || fail "cannot press button $2 for \"$1\""
  drive wait "$1" 60 || fail "no file dialog \"$1\""
  drive controls "$1" >"$out/file-dialog-controls.log" 2>&1 || true
  drive set-text "$1" $file_name "Z:${3//\//\\}" || fail "cannot type the file name into \"$1\""
  drive click "$1" $file_ok || fail "cannot press the button of \"$1\""
  drive wait-gone "$1" 30 || fail "the file dialog \"$1\" stays"
  drive idle "$status" 30 || fail "the status dialog does not come back from \"$1\""
}

pinset_run
pinset_printer
# Switches that Pinset's initialize and set must turn all off.
"$cli" set --to "127.0.0.1:$printer_port" --switch 4=10000001 --switch 11=11100000 --codepage pc850 \
  --entrance 60 >"$out/seed.log" 2>&1 || fail "pinset-cli could not set the printer's switches: $(cat "$out/seed.log")"

pinset_start
controls=$(drive controls "$caption") || fail "cannot list the window's controls"
[ "$(enabled_state $check)" = enabled ] || fail "\"Check Communication\" is disabled at the start"
for id in "${action_buttons[@]}"; do
  [ "$(enabled_state "$id")" = disabled ] || fail "control $id is enabled before the check"
done

pinset_choose_ethernet
shot "$out/before-check.png" "$caption" || fail "no screenshot before the check"

press_expecting "$caption" $check Information "Printer is connected." "Check Communication"
echo "Check Communication: \"$said\" (Ethernet to 127.0.0.1:$printer_port)"
controls=$(drive controls "$caption") || fail "cannot list the window's controls"
for id in "${action_buttons[@]}"; do
  [ "$(enabled_state "$id")" = enabled ] || fail "control $id is still disabled after the check"
done
[ "$(enabled_state $check)" = disabled ] || fail "\"Check Communication\" is still enabled while connected"
echo "Self Test, Run Manager and Command Test Editor enabled; Check Communication disabled"
shot "$out/connected.png" "$caption" || fail "no screenshot of the connected window"

# The waiting window shows for a second or two: its watch (with a screenshot taken the moment it
# is seen, which may already miss it) starts before the press.
(drive wait "Please wait" 60 && { sleep 0.5; /usr/bin/import -window root "$out/waiting-window.png" || true; }) \
  >"$out/wait-window.log" 2>&1 &
waiter=$!
drive click "$caption" $pinset_run_manager || fail "cannot press Run Manager"
wait "$waiter" || fail "no waiting window after Run Manager: $(cat "$out/wait-window.log")"
echo "Run Manager: the waiting window is shown"
drive wait "$status" 30 || fail "no \"$status\" dialog"
drive wait-gone "Please wait" 60 || fail "the waiting window stays"
controls=$(drive controls "$status") || fail "cannot list the status dialog's controls"
for button in "${status_buttons[@]}"; do
  want=disabled
  if [ "${button%%:*}" = $get_status ] || [ "${button%%:*}" = $status_exit ]; then want=enabled; fi
  [ "$(button_state "$button")" = $want ] || fail "\"${button#*:}\" is not $want after the first connection"
done
echo "the waiting window went; Get Status and Exit enabled, the other six disabled"

press_expecting "$status" $get_status Information "Success to get status of printer." "Get Status"
echo "Get Status: \"$said\""
controls=$(drive controls "$status") || fail "cannot list the status dialog's controls"
for button in "${status_buttons[@]}"; do
  [ "$(button_state "$button")" = enabled ] || fail "\"${button#*:}\" is disabled after Get Status"
done
shot "$out/memory-switch-page.png" "$status" || fail "no screenshot of the memory switch page"
for page in 2 3 4; do
  drive click "$status" $next_page || fail "cannot press \"&Next >\" of the memory switch page"
  drive wait-text "$status" $switch_number $page 30 || fail "the memory switch page does not show switch $page"
done
shot "$out/memory-switch-page-4.png" "$status" || fail "no screenshot of the memory switch page of switch 4"
echo "the memory switch page went forward to switch 4 with \"&Next >\""
drive select-tab "$status" $settings_tab 1 || fail "cannot choose the Printer Setting tab"
shown=$(drive text "$status" $firmware_text) || fail "cannot read the firmware version"
[ "$shown" = V1.00 ] || fail "the firmware version shows \"$shown\""
shown=$(drive text "$status" $model_text) || fail "cannot read the printer model"
[ "$shown" = P-8 ] || fail "the printer model shows \"$shown\""
shot "$out/printer-setting-page.png" "$status" || fail "no screenshot of the printer setting page"

# "Save Status" into a file chosen in the file dialog: the record of the printer as read. A file of
# the user's already named like the write's temporary file must survive the save untouched.
sts_file="$run/shop.sts"
printf 'notes of the shop\r\n' > "$sts_file.new"
choose_file "Save current status" $save_status "$sts_file"
[ -f "$sts_file" ] || fail "Save Status wrote no file"
[ "$(cat "$sts_file.new")" = $'notes of the shop\r' ] || fail "Save Status overwrote the file $sts_file.new"
read -r sts_size sts_code_page sts_entrance sts_switch4 < <(python3 - "$sts_file" <<'PYTHON'
import struct, sys
data = open(sys.argv[1], "rb").read()
print(len(data), struct.unpack_from("<i", data, 296)[0], struct.unpack_from("<i", data, 308)[0],
      "zeros" if data[108:144] == bytes(36) else "filled")
PYTHON
)
[ "$sts_size" = 316 ] || fail "the status file has $sts_size bytes, not 316"
[ "$sts_code_page" = 3 ] || fail "the status file keeps code page position $sts_code_page, not 3 (PC850)"
[ "$sts_entrance" = 60 ] || fail "the status file keeps entrance time $sts_entrance, not 60"
[ "$sts_switch4" = zeros ] || fail "the status file fills the slot of switch 4"
echo "Save Status: $sts_size bytes, code page position 3, entrance time 60, the slot of switch 4 zeros"

drive click "$status" $initialize_status || fail "cannot press Initialize Status"
press_expecting "$status" $set_status Pinset "Success to set status of printer" "Set Status"
echo "Initialize Status, then Set Status: \"$said\""

# "Load Status" of the file saved before the initialize: the page shows the printer's settings again
# (only the dialog's memory changes; nothing is sent).
drive select-tab "$status" $settings_tab 1 || fail "cannot choose the Printer Setting tab"
shown=$(drive text "$status" $code_page_list) || fail "cannot read the code page list"
[ "$shown" = "PC437 (USA: Standard Europe)" ] || fail "after Initialize Status the code page shows \"$shown\""
choose_file "Load saved status" $load_status "$sts_file"
drive wait-text "$status" $code_page_list "PC850 (Multilingual)" 30 || fail "Load Status did not show the saved code page"
drive wait-text "$status" $entrance_time 60 30 || fail "Load Status did not show the saved entrance time"
controls=$(drive controls "$status") || fail "cannot list the status dialog's controls"
for button in "${status_buttons[@]}"; do
  [ "$(button_state "$button")" = enabled ] || fail "\"${button#*:}\" is disabled after Load Status"
done
shot "$out/after-load-status.png" "$status" || fail "no screenshot after Load Status"
echo "Load Status: the page shows \"PC850 (Multilingual)\" and entrance time 60 again; all eight buttons enabled"
drive click "$status" $status_exit || fail "cannot press Exit in the status dialog"
drive wait-gone "$status" 30 || fail "the status dialog stays after Exit"
drive wait "$caption" 30 || fail "no main window after the status dialog"

drive click "$caption" $exit_button || fail "cannot press Exit"
wait_ended "$pinset_pid" 30 || fail "Pinset still runs 30 s after Exit"
pinset_pid=

# The printer wrote its transcript when the window closed the connection: ESC @, ESC = 1, GS a 0, GS I 3.
wire=$(cut -d' ' -f2- "$out/printer/transcript.log" 2>/dev/null | tr '\n' ' ')
grep -q "1B 40 1B 3D 01 1D 61 00 1D 49 03" <<<"$wire" || fail "the printer did not receive the check's commands: $wire"
echo "the printer received ESC @, ESC = 1, GS a 0 and GS I 3; Pinset ended on Exit"

# Every switch all off, as the printer now answers them.
switches=$("$cli" get --to "127.0.0.1:$printer_port" 2>&1) || fail "pinset-cli cannot read the printer: $switches"
for number in 1 2 3 4 5 6 11 12; do
  grep -qx "$number 00000000" <<<"$switches" || fail "switch $number is not all off: $switches"
done
echo "the printer keeps switches 1 to 6, 11 and 12 with all pins off"
