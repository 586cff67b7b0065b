#!/usr/bin/env bash
# Starts the Windows Pinset.exe under Wine on a virtual screen, connects over Ethernet to a virtual
# printer, opens the "Command Test Editor", checks that "Font B" appends its command, types a
# command (centred text, a feed and a cut), presses "Write Command", and checks that the printer
# received it byte for byte and printed a page; screenshots of the editor and the printed page.
# dialog-drive.exe acts on the windows by caption and control id.
# Usage: bash scripts/wine-pinset-editor-check.sh BUILD_DIR OUT_DIR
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
caption=$pinset_caption
editor="Command Test Editor"
# Control ids of the main window and of the editor.
exit_button=2 editor_button=1033
command_text=1009 write_command=11 font_b=1116 close_editor=1
# ESC @, centred, "P-8 editor", LF, GS V 66 0 (feed and cut).
command="1b 40 1b 61 01 50 2d 38 20 65 64 69 74 6f 72 0a 1d 56 42 00"
expected_wire="1B 40 1B 61 01 50 2D 38 20 65 64 69 74 6F 72 0A 1D 56 42 00"

pinset_run
pinset_printer
pinset_start
pinset_choose_ethernet

press_expecting "$caption" $pinset_check Information "Printer is connected." "Check Communication"

drive click "$caption" $editor_button || fail "cannot press Command Test Editor"
drive wait "$editor" 60 || fail "no window \"$editor\""
drive click "$editor" $font_b || fail "cannot press Font B"
shown=$(drive text "$editor" $command_text) || fail "cannot read the command text"
[ "$shown" = "1b 21 01 " ] || fail "Font B appended \"$shown\""
drive set-text "$editor" $command_text "$command" || fail "cannot type the command"
shot "$out/editor.png" "$editor" || fail "no screenshot of the editor"
drive click "$editor" $write_command || fail "cannot press Write Command"
echo "Command Test Editor: Font B appended \"$shown\"; wrote \"$command\""
drive click "$editor" $close_editor || fail "cannot close the editor"
drive wait-gone "$editor" 30 || fail "the editor is still open after Close"
drive click "$caption" $exit_button || fail "cannot press Exit"
wait_ended "$pinset_pid" 30 || fail "Pinset still runs 30 s after Exit"
pinset_pid=

# The printer wrote its transcript and the page when the connection closed.
wire=$(cut -d' ' -f2- "$out/printer/transcript.log" 2>/dev/null | tr '\n' ' ')
grep -q "$expected_wire" <<<"$wire" || fail "the printer did not receive the command: $wire"
page=$(ls "$out/printer/prints"/print-*.png 2>/dev/null | tail -n1 || true)
[ -n "$page" ] || fail "the printer printed no page"
cp "$page" "$out/printed.png"
echo "the printer received the command byte for byte and printed $(basename "$page") (copied to printed.png)"
