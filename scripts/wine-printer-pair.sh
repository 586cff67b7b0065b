# Shared by the Wine checks that store logos through Logoloft.exe in one virtual printer and through
# the host's logoloft-cli in a second one, then compare the two (sourced, not run). The caller sources
# wine-screen.sh, wine-logoloft-common.sh and printer-sim-start.sh first and sets model and logos.
sim=$build/host/printer-sim/printer-sim
cli=$build/host/tools/logoloft-cli/logoloft-cli

# printer-sim keeps its NV memory and numbers its receipts on from what its folder holds: start afresh.
rm -rf "$out/printer-app" "$out/printer-cli" "$out"/*.png
run=$(mktemp -d)
sim_pids=()
stop_printers() {
  for pid in "${sim_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${sim_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  sim_pids=()
}
trap 'stop_wine; stop_printers; rm -rf "$run"' EXIT

# start_printer NAME: a virtual printer of the model on a free port with its state in OUT_DIR/NAME;
# sets port.
start_printer() {
  start_printer_sim "$sim" "$out/$1.log" --state "$out/$1" --model "$model" || fail "printer-sim $1 did not start"
  sim_pids+=("$printer_pid")
  port=$printer_port
}

# wait_print NAME: waits up to 60 s for the printer's receipts.
wait_print() {
  wait_printed "$out/$1.log" 60 || fail "printer $1 printed nothing within 60 s"
}

# cli_download PORT: logoloft-cli stores the logos of the samples folder in the printer on PORT. The
# stored entries of seed_logos carry hue angle 0, R 100, L 100 and colour choice 0 (red); the command
# is given the same, since its own choice for a one-colour model would be "none".
cli_download() {
  local samples=() bmp
  for bmp in "${logos[@]}"; do samples+=("$top/samples/$bmp"); done
  timeout 120 "$cli" download --model "$model" --catalogue "$top/data/NV.inf" --to 127.0.0.1:"$1" \
    --threshold 0 --r-value 100 --l-value 100 --colour red "${samples[@]}" >"$out/cli-download.log" 2>&1 \
    || fail "logoloft-cli download: $(tail -n1 "$out/cli-download.log")"
}

# compare_printers: both printers printed the same receipts, none blank, and hold the same NV
# memory; the receipts are copied to OUT_DIR as receipt-logoloft-N.png and receipt-cli-N.png.
compare_printers() {
  local app_prints=("$out"/printer-app/prints/*.png) cli_prints=("$out"/printer-cli/prints/*.png) i differ dark
  [ ${#app_prints[@]} -eq ${#cli_prints[@]} ] ||
    fail "Logoloft printed ${#app_prints[@]} receipt(s), logoloft-cli ${#cli_prints[@]}"
  for i in "${!app_prints[@]}"; do
    differ=$(/usr/bin/compare -metric AE "${app_prints[$i]}" "${cli_prints[$i]}" "$out/difference-$((i + 1)).png" 2>&1) || true
    [ "$differ" = 0 ] || fail "receipt $((i + 1)): $differ pixels differ from logoloft-cli's (see $out/difference-$((i + 1)).png)"
    rm -f "$out/difference-$((i + 1)).png"
    dark=$(/usr/bin/convert "${app_prints[$i]}" -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)
    [ "$dark" -gt 0 ] || fail "receipt $((i + 1)) is blank"
    echo "receipt $((i + 1)): $(/usr/bin/identify -format '%wx%h' "${app_prints[$i]}"), $dark dark dots, the same pixels as logoloft-cli's"
    cp "${app_prints[$i]}" "$out/receipt-logoloft-$((i + 1)).png"
    cp "${cli_prints[$i]}" "$out/receipt-cli-$((i + 1)).png"
  done
  cmp -s "$out/printer-app/nvstate.txt" "$out/printer-cli/nvstate.txt" ||
    fail "the printers' NV memory differs (nvstate.txt of printer-app and printer-cli)"
}
