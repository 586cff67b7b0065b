#!/usr/bin/env bash
# Stores two logos in a key-code model (Wren-20XM, model type 2) through the real dialogs of the
# Windows Logoloft.exe over Ethernet and prints one back: "Download.." opens the NV download
# manager, whose "Auto Address Download" stores them under 00 and 01 and lists them; "Print" opens
# the key-code list, whose "Get Address List" lists them and whose "Print" prints key code 01. The
# same logos sent by the host's logoloft-cli to a second virtual printer must leave the same NV
# memory and print the same pixels, and the receipt must not be blank.
# Usage: bash scripts/wine-keycode-check.sh BUILD_DIR OUT_DIR
#   BUILD_DIR holds host/ (printer-sim, logoloft-cli) and win32/ (Logoloft.exe, dialog-drive.exe).
#   OUT_DIR gets the screenshots of both dialogs, both printers' state folders and logs, and the
#   receipts.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/wine-screen.sh" "$1" "$2"
source "$top/scripts/wine-logoloft-common.sh"
source "$top/scripts/printer-sim-start.sh"
model=Wren-20XM
logos=(one-colour.bmp gradient.bmp)
source "$top/scripts/wine-printer-pair.sh"

# expect_entries CAPTION ID WANTED...: list ID of the window shows exactly WANTED, in this order.
expect_entries() {
  local caption=$1 id=$2 shown
  shift 2
  shown=$(drive entries "$caption" "$id" | tr '\n' ' ') || fail "cannot read list $id of \"$caption\""
  [ "${shown% }" = "$*" ] || fail "list $id of \"$caption\" shows \"${shown% }\", not \"$*\""
}

# answer WANTED: the next message box of Logoloft reads WANTED (CR LF read as one line end); OK is pressed.
answer() {
  local said
  said=$(drive message Logoloft 120 | tr -d '\r') || fail "no message box where \"$1\" was due"
  [ "$said" = "$1" ] || fail "the message box says \"$said\", not \"$1\""
}

# --- Logoloft.exe, through its dialogs -------------------------------------------------------------
start_printer printer-app
app_port=$port
logoloft_prepare "$build/win32/logoloft/win32/Logoloft.exe" "$build/win32/tools/win32-drive/dialog-drive.exe"
for bmp in "${logos[@]}"; do cp "$top/samples/$bmp" "$run/$bmp"; done
# The chosen model as the Comm Configuration dialog stores it (its PRINTERLIST entry), and Ethernet
# to the printer.
inf_set COMMON ModelName=$model ModelType=2 RECEIPTWIDTH=576 MEMORYSIZE=384 DOWNMAX=50 || fail "cannot set NV.inf"
inf_set COMMUNICATION INTERFACE=3 IP1=127 IP2=0 IP3=0 IP4=1 PORT="$app_port" || fail "cannot set NV.inf"
seed_logos "${logos[@]}"
main=$(main_caption)
manager="$model NV Download Manager"

start_logoloft "$out/wine.log"
drive wait "$main" 180 || fail "no main window \"$main\""
echo "main window: $model over Ethernet to 127.0.0.1:$app_port, two stored logos"

drive click "$main" 1011 || fail "cannot press Download.."
drive wait "$manager" 60 || fail "Download.. opened no \"$manager\""
expect_entries "$manager" 1073
free=$(drive text "$manager" 1079) || fail "cannot read the free memory"
echo "download manager: no used key codes, $free bytes free"
drive click "$manager" 1076 || fail "cannot press Auto Address Download"
answer $'Completed printer flash memory delete!\nWait a few minute!'
answer "Image download finished!"
expect_entries "$manager" 1073 00 01
progress=$(drive text "$manager" 1081) || fail "cannot read the progress text"
[ "$progress" = "Downloding... ${logos[1]} ( 2 / 2 ) " ] || fail "the progress text reads \"$progress\""
free_after=$(drive text "$manager" 1079) || fail "cannot read the free memory"
[ "$free_after" -lt 262144 ] || fail "the free memory still shows $free_after after the download"
echo "download manager: key codes 00 01 stored, $free_after bytes free, \"$progress\""
shot "$out/download-manager.png" "$manager" || fail "no screenshot of the download manager"
drive click "$manager" 1 || fail "cannot press Exit of the download manager"
drive wait-gone "$manager" 10 || fail "the download manager did not close"

drive click "$main" 1013 || fail "cannot press Print"
drive wait "$model" 30 || fail "Print opened no \"$model\" key-code list"
expect_entries "$model" 1043
drive click "$model" 1044 || fail "cannot press Get Address List"
drive idle "$model" 30 || fail "the key-code list did not finish reading"
expect_entries "$model" 1043 00 01
drive select-row "$model" 1043 1 || fail "cannot select key code 01"
drive click "$model" 1047 || fail "cannot press Print"
wait_print printer-app
shot "$out/key-code-list.png" "$model" || fail "no screenshot of the key-code list"
echo "key-code list: 00 01 read back, 01 printed"
drive click "$model" 1 || fail "cannot press Close of the key-code list"
drive wait-gone "$model" 10 || fail "the key-code list did not close"
drive click "$main" 1 || fail "cannot press EXIT"
wait_ended "$logoloft_pid" 30 || fail "Logoloft still runs 30 s after EXIT"
logoloft_pid=

# --- the same two logos through logoloft-cli ---------------------------------------------------------
start_printer printer-cli
cli_port=$port
cli_download "$cli_port"
timeout 60 "$cli" print --to 127.0.0.1:"$cli_port" --key 01 >"$out/cli-print.log" 2>&1 \
  || fail "logoloft-cli print: $(tail -n1 "$out/cli-print.log")"
wait_print printer-cli
stop_printers

# --- the comparison ------------------------------------------------------------------------------------
compare_printers
codes=$(grep -c '^graphic ' "$out/printer-app/nvstate.txt" || true)
[ "$codes" = "${#logos[@]}" ] || fail "the printer holds $codes NV graphics, not ${#logos[@]}"
echo "NV memory: $codes NV graphics, the same as logoloft-cli's"
echo "receipts, screenshots and printer states: $out"
