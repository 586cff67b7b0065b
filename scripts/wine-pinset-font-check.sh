#!/usr/bin/env bash
# Starts the Windows Pinset.exe under Wine on a virtual screen, connects over Ethernet to a virtual
# printer, opens "Run Manager", gets the status, chooses "KS5601(Korean)" in the double-byte list of
# the printer setting page and presses "Set Status": the font download starts, the program's own
# KS5601 font image (its resource 144) goes to the printer, "Success to Download Font!, And Reboot
# Printer" is shown and the program ends. The printer must then keep exactly the image the build
# embedded (every data byte, and the block count and kind of its header) and report the language
# of that image.
# dialog-drive.exe acts on the windows by caption and control id.
# Usage: bash scripts/wine-pinset-font-check.sh BUILD_DIR OUT_DIR
#   BUILD_DIR holds host/ (printer-sim, pinset-cli) and win32/ (Pinset.exe, its font images,
#   dialog-drive.exe).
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
status=$pinset_status
cli=$build/host/tools/pinset-cli/pinset-cli
# The double-byte list of the printer setting page, and the position of "KS5601(Korean)" in it.
double_byte_list=12 korean=2
image=$build/win32/pinset/win32/fonts/font144.bin
[ -f "$image" ] || fail "the build has no KS5601 font image $image"

pinset_run
pinset_printer
pinset_start
pinset_choose_ethernet
press_expecting "$caption" $pinset_check Information "Printer is connected." "Check Communication"

drive click "$caption" $pinset_run_manager || fail "cannot press Run Manager"
drive wait "$status" 60 || fail "no \"$status\" dialog"
drive wait-gone "Please wait" 60 || fail "the waiting window stays"
press_expecting "$status" $pinset_get_status Information "Success to get status of printer." "Get Status"
drive select-tab "$status" $pinset_settings_tab 1 || fail "cannot choose the Printer Setting tab"
drive select-row "$status" $double_byte_list $korean || fail "cannot choose KS5601 in the double-byte list"
shown=$(drive text "$status" $double_byte_list) || fail "cannot read the double-byte list"
[ "$shown" = "KS5601(Korean)" ] || fail "the double-byte list shows \"$shown\""
shot "$out/korean-chosen.png" "$status" || fail "no screenshot of the printer setting page"

drive click "$status" $pinset_set_status || fail "cannot press Set Status"
said=$(drive message Pinset 60) || fail "no \"Pinset\" box after Set Status"
grep -q "And Now Start Font Download!" <<<"$said" || fail "Set Status said \"$said\""
echo "Set Status: \"${said//$'\r'/}\""
shot "$out/downloading.png" "$status" || fail "no screenshot of the status dialog during the download"
# 615695 bytes go in 4096-byte writes that the Ethernet link paces at 500 ms: about 75 s.
said=$(drive message Information 300) || fail "no \"Information\" box at the end of the font download"
[ "$said" = "Success to Download Font!, And Reboot Printer" ] || fail "the font download said \"$said\""
echo "font download: \"$said\""
wait_ended "$pinset_pid" 60 || fail "Pinset still runs 60 s after the font download"
pinset_pid=
echo "Pinset ended after the font download"

# The printer keeps the image as the build embedded it, and reports the language of a 2405-block image.
python3 - "$image" "$out/printer/nvstate.txt" <<'PYTHON' || fail "the printer does not keep the embedded KS5601 image"
import sys
image = open(sys.argv[1], "rb").read()
fonts = [line.split() for line in open(sys.argv[2]) if line.startswith("font ")]
if len(fonts) != 1:
    sys.exit("the printer keeps %d font images" % len(fonts))
blocks, kind, size, _, data = fonts[0][1:6]
if (int(blocks), int(kind), int(size)) != (2405, 0xA0, len(image) - 15) or bytes.fromhex(data) != image[15:]:
    sys.exit("the printer keeps %s blocks of kind %s, %s bytes, not the %d bytes of the image" %
             (blocks, kind, size, len(image)))
print("the printer keeps the %d-byte KS5601 image byte for byte (2405 blocks)" % len(image))
PYTHON
info=$("$cli" info --to "127.0.0.1:$printer_port" 2>&1) || fail "pinset-cli cannot read the printer: $info"
echo "$info" >"$out/printer-info.txt"
grep -q "KS5601" <<<"$info" || fail "the printer does not report the KS5601 font language: $info"
echo "the printer reports: $(grep KS5601 <<<"$info")"
