#!/usr/bin/env bash
# Starts the Windows Logoloft.exe under Wine on a virtual screen and drives "Port Setting": the
# "Comm Configuration" dialog opens over the main window and offers the P-8's four interfaces;
# choosing "Ethernet" shows the TCP port 9100; "OK" writes INTERFACE=3 into NV.inf and the main
# window then shows Ethernet. A second opening with changes everywhere, left with "Cancel", must
# leave NV.inf byte for byte as it was; on the way, USB shows "Not Connect Printer". Screenshots of the dialog and the window go to OUT_DIR.
# Usage: bash scripts/wine-comm-dialog-check.sh BUILD_DIR OUT_DIR
#   BUILD_DIR holds win32/ (Logoloft.exe, dialog-drive.exe); OUT_DIR gets the screenshots and wine.log.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/wine-screen.sh" "$1" "$2"
source "$top/scripts/wine-logoloft-common.sh"
logoloft_run
dialog="Comm Configuration"
# Controls of the dialog: model, interface, IP address, TCP port, line width.
model_list=1000 interface_list=1001 port_list=1014 ip_field=1011 tcp_port=1012 width_list=1006
# The main window's "Interface :" value and its "Port Setting" button.
interface_value=1065 port_setting=1003

# open_dialog: presses "Port Setting" and waits for the dialog.
open_dialog() {
  drive click "$caption" $port_setting || fail "cannot press Port Setting"
  drive wait "$dialog" 60 || fail "no window \"$dialog\" after Port Setting"
}

# close_dialog BUTTON: presses OK (1) or Cancel (2) and waits until the dialog has gone.
close_dialog() {
  drive click "$dialog" "$1" || fail "cannot press button $1 of the dialog"
  drive wait-gone "$dialog" 30 || fail "the dialog is still open after button $1"
}

seed_logos
start_logoloft "$out/wine.log"
drive wait "$caption" 180 || fail "no window named \"$caption\" appeared"
echo "window found: \"$caption\"; NV.inf has INTERFACE=$(inf_value INTERFACE)"

open_dialog
echo "Port Setting opened \"$dialog\""
shot "$out/dialog-serial.png" "$dialog" || fail "no screenshot of the dialog"
interfaces=$(drive entries "$dialog" $interface_list | tr '\n' ' ') || fail "cannot read the interface list"
[ "$interfaces" = "Serial Parallel USB Ethernet " ] || fail "the interface list reads \"$interfaces\""
echo "interfaces of $(drive text "$dialog" $model_list): $interfaces"

drive select-row "$dialog" $interface_list 3 || fail "cannot choose Ethernet"
drive wait-text "$dialog" $tcp_port 9100 10 || fail "Ethernet does not show the TCP port 9100"
echo "Ethernet chosen: IP $(drive text "$dialog" $ip_field), TCP port $(drive text "$dialog" $tcp_port)"
shot "$out/dialog-ethernet.png" "$dialog" || fail "no screenshot of the dialog"

close_dialog 1
[ "$(inf_value INTERFACE)" = 3 ] || fail "OK left INTERFACE=$(inf_value INTERFACE) in NV.inf"
drive wait-text "$caption" $interface_value Ethernet 30 || fail "the main window does not show Ethernet after OK"
echo "OK wrote INTERFACE=3, PORTNAME=$(inf_value PORTNAME), PORT=$(inf_value PORT); the window shows Ethernet"
shot "$out/window-ethernet.png" "$caption" || fail "no screenshot of the window"

cp "$run/NV.inf" "$run/NV.inf.before"
open_dialog
drive select-row "$dialog" $interface_list 1 || fail "cannot choose Parallel"
# USB: Wine has no USB printer for the discovery to find.
drive select-row "$dialog" $interface_list 2 || fail "cannot choose USB"
usb=$(drive entries "$dialog" $port_list) || fail "cannot read the port list"
[ "$usb" = "Not Connect Printer" ] || fail "with no USB printer the port list reads \"$usb\""
echo "USB chosen: the port list reads \"$usb\""
shot "$out/dialog-usb.png" "$dialog" || fail "no screenshot of the dialog"
drive select-row "$dialog" $width_list 2 || fail "cannot choose a line width"
drive select-row "$dialog" $model_list 1 || fail "cannot choose another model"
drive select-row "$dialog" $interface_list 0 || fail "cannot choose Serial"
echo "changed model to $(drive text "$dialog" $model_list), interface to $(drive text "$dialog" $interface_list)"
shot "$out/dialog-changed.png" "$dialog" || fail "no screenshot of the dialog"
close_dialog 2
cmp -s "$run/NV.inf" "$run/NV.inf.before" || fail "Cancel changed NV.inf: $(diff "$run/NV.inf.before" "$run/NV.inf" | tr '\r\n' '  ')"
drive wait-text "$caption" $interface_value Ethernet 30 || fail "the main window does not show Ethernet after Cancel"
echo "Cancel left NV.inf as it was"

drive click "$caption" 1 || fail "cannot press EXIT"
wait_ended "$logoloft_pid" 30 || fail "Logoloft still runs 30 s after EXIT"
logoloft_pid=
echo "Logoloft ended after EXIT"
