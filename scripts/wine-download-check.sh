#!/usr/bin/env bash
# Downloads two logos into a virtual printer through the real dialogs of the Windows Logoloft.exe
# and prints them back, then checks the receipt against the same logos sent by the host's
# logoloft-cli to a second virtual printer: both printers must hold the same NV memory and print
# the same pixels, and the receipt must not be blank.
#   Logoloft.exe runs under Wine on a virtual screen with a copy of NV.inf whose saved settings
#   choose Ethernet to 127.0.0.1 and the first printer's port, and a stored logo list of the two
#   samples; dialog-drive.exe presses its buttons by caption and control id.
# Usage: bash scripts/wine-download-check.sh BUILD_DIR OUT_DIR
#   BUILD_DIR holds host/ (printer-sim, logoloft-cli) and win32/ (Logoloft.exe, dialog-drive.exe).
#   OUT_DIR gets the screenshots, both printers' state folders and logs, and the receipts.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/wine-screen.sh" "$1" "$2"
source "$top/scripts/wine-logoloft-common.sh"
source "$top/scripts/printer-sim-start.sh"
model=P-8
# The gradient's dots depend on the colour settings, so a download that lost the stored settings
# shows in the comparison.
logos=(one-colour.bmp gradient.bmp)
source "$top/scripts/wine-printer-pair.sh"

# --- Logoloft.exe, through its dialogs -------------------------------------------------------------
start_printer printer-app
app_port=$port
logoloft_prepare "$build/win32/logoloft/win32/Logoloft.exe" "$build/win32/tools/win32-drive/dialog-drive.exe"
for bmp in "${logos[@]}"; do cp "$top/samples/$bmp" "$run/$bmp"; done
# The saved communication settings: Ethernet (interface 3) to 127.0.0.1 and the printer's port.
inf_set COMMUNICATION INTERFACE=3 IP1=127 IP2=0 IP3=0 IP4=1 PORT="$app_port" || fail "cannot set NV.inf"
seed_logos "${logos[@]}"
main=$(main_caption)
upload="$model Image download dialog"

start_logoloft "$out/wine.log"
drive wait "$main" 180 || fail "no main window \"$main\""
for check in "1065 Ethernet" "1066 127.0.0.1" "1067 $app_port"; do
  shown=$(drive text "$main" "${check%% *}") || fail "cannot read control ${check%% *}"
  [ "$shown" = "${check#* }" ] || fail "the configuration shows \"$shown\" in control ${check%% *}, not \"${check#* }\""
done
footer=$(drive text "$main" 1006) || fail "cannot read the logo list's footer"
grep -q "^Logo Files : 2 / 10" <<<"$footer" || fail "the logo list's footer reads \"$footer\""
shot "$out/main.png" "$main" || fail "no screenshot of the main window"
echo "main window: Ethernet to 127.0.0.1:$app_port, two stored logos"

drive click "$main" 1011 || fail "cannot press Download.."
drive wait "$upload" 30 || fail "Download.. opened no \"$upload\""
drive wait-text "$upload" 1039 "Ready downloading." 10 || fail "the download dialog is not ready"
drive click "$upload" 1071 || fail "cannot press Download Start"
started=$(date +%s)
said=$(drive message Logoloft 120) || fail "no message box after Download Start"
echo "download dialog: \"$said\" after $(( $(date +%s) - started )) s"
[ "$said" = "Download Completed!" ] || fail "the download ended with \"$said\""
shot "$out/download.png" "$upload" || fail "no screenshot of the download dialog"
drive click "$upload" 1 || fail "cannot press Cancel of the download dialog"
drive wait-gone "$upload" 10 || fail "the download dialog did not close"

drive click "$main" 1013 || fail "cannot press Print"
drive wait Print 30 || fail "Print opened no \"Print\" dialog"
drive click Print 1024 || fail "cannot choose Add Header"
drive click Print 1026 || fail "cannot choose Selection"
drive set-text Print 1027 "1-2" || fail "cannot type the selection"
drive checked Print 1024 || fail "Add Header is not chosen"
drive checked Print 1026 || fail "Selection is not chosen"
drive click Print 1022 || fail "cannot press &Print"
wait_print printer-app
shot "$out/print.png" Print || fail "no screenshot of the print dialog"
drive click Print 1 || fail "cannot press Exit of the print dialog"
drive wait-gone Print 10 || fail "the print dialog did not close"
drive click "$main" 1 || fail "cannot press EXIT"
wait_ended "$logoloft_pid" 30 || fail "Logoloft still runs 30 s after EXIT"
logoloft_pid=
echo "Logoloft downloaded, printed and ended"

# --- the same two logos through logoloft-cli ---------------------------------------------------------
start_printer printer-cli
cli_port=$port
cli_download "$cli_port"
timeout 60 "$cli" print --to 127.0.0.1:"$cli_port" --header --select 1-2 >"$out/cli-print.log" 2>&1 \
  || fail "logoloft-cli print: $(tail -n1 "$out/cli-print.log")"
wait_print printer-cli
stop_printers

# --- the comparison ------------------------------------------------------------------------------------
compare_printers
images=$(grep -c '^nvbit ' "$out/printer-app/nvstate.txt" || true)
[ "$images" = "${#logos[@]}" ] || fail "the printer holds $images NV bit images, not ${#logos[@]}"
echo "NV memory: $images bit images, the same as logoloft-cli's"
echo "receipts, screenshots and printer states: $out"
