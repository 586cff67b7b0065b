# Shared by the scripts that run Pinset.exe under Wine on a virtual screen (sourced, not run, with
# top set to the tree; it brings wine-env.sh, wine-logoloft-common.sh for drive/shot/fail and
# printer-sim-start.sh): a run folder with the program and dialog-drive.exe, a virtual printer, the
# program started, Ethernet chosen and the clean-up when the check exits.
source "$top/scripts/wine-env.sh"
source "$top/scripts/wine-logoloft-common.sh"
source "$top/scripts/printer-sim-start.sh"

pinset_caption="Quillon P-8 Pinset V1.0.0"
# Control ids of the main window: the Ethernet radio, the address and port fields, "Check
# Communication" and "Run Manager".
pinset_ethernet=1021 pinset_ip=1028 pinset_tcp_port=1029 pinset_check=1001 pinset_run_manager=1030
# The status dialog, its settings tab and its "Get Status" and "Set Status".
pinset_status="Printer Status"
pinset_settings_tab=1010 pinset_get_status=1002 pinset_set_status=1003

# pinset_run: a fresh run folder (in run) with Pinset.exe and dialog-drive.exe of the Windows build;
# when the check exits, the program, every Wine process and the virtual printer end and the folder
# goes. A Wine server still running from a check without the virtual screen would keep the window
# from opening, so it is ended first.
pinset_run() {
  run=$(mktemp -d)
  pinset_pid= sim_pid=
  trap pinset_cleanup EXIT
  timeout 60 wineserver -k 2>/dev/null || true
  announce_program "$build/win32/pinset/win32/Pinset.exe"
  announce_program "$build/win32/tools/win32-drive/dialog-drive.exe"
  cp "$build/win32/pinset/win32/Pinset.exe" "$run/Pinset.exe"
  cp "$build/win32/tools/win32-drive/dialog-drive.exe" "$run/dialog-drive.exe"
}

pinset_cleanup() {
  if [ -n "$pinset_pid" ]; then kill "$pinset_pid" 2>/dev/null || true; wait "$pinset_pid" 2>/dev/null || true; fi
  stop_wine
  if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; fi
  rm -rf "$run"
}

# pinset_printer: a P-8 printer-sim (its state folder and log in the out folder); its port goes to
# printer_port.
pinset_printer() {
  rm -rf "$out/printer"
  start_printer_sim "$build/host/printer-sim/printer-sim" "$out/printer.log" --state "$out/printer" --model P-8 ||
    fail "printer-sim did not start"
  sim_pid=$printer_pid
}

# pinset_start: starts Pinset.exe (its output to wine.log) and waits for its main window.
pinset_start() {
  (cd "$run" && exec wine Pinset.exe) >"$out/wine.log" 2>&1 &
  pinset_pid=$!
  drive wait "$pinset_caption" 180 || fail "no main window \"$pinset_caption\""
}

# pinset_choose_ethernet: chooses Ethernet and types the virtual printer's address and port.
pinset_choose_ethernet() {
  drive click "$pinset_caption" $pinset_ethernet || fail "cannot choose Ethernet"
  drive checked "$pinset_caption" $pinset_ethernet || fail "Ethernet is not chosen"
  drive set-text "$pinset_caption" $pinset_ip 127.0.0.1 || fail "cannot type the printer's address"
  drive set-text "$pinset_caption" $pinset_tcp_port "$printer_port" || fail "cannot type the printer's port"
  local shown
  shown=$(drive text "$pinset_caption" $pinset_ip) || fail "cannot read the address field"
  [ "$shown" = 127.0.0.1 ] || fail "the address field shows \"$shown\""
}

# press_expecting WINDOW ID CAPTION TEXT NAME: presses button ID (called NAME) of WINDOW; a message
# box captioned CAPTION must then say TEXT (it is left in said, and answered).
press_expecting() {
  drive click "$1" "$2" || fail "cannot press $5"
  said=$(drive message "$3" 60) || fail "no \"$3\" box after $5"
  [ "$said" = "$4" ] || fail "$5 said \"$said\""
}
