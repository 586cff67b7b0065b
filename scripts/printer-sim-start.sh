# Starting printer-sim from a script (sourced, not run): the virtual printer takes a free local port
# itself (--listen 127.0.0.1:0) and says which on its first line, "listening on 127.0.0.1:PORT";
# the caller reads the port from there, so no other program can take it in between.

# start_printer_sim SIM LOG [ARGS...]: starts SIM with ARGS, its output in LOG; sets printer_pid and
# printer_port. Fails (with LOG's text) when it ends or names no port within 10 s.
start_printer_sim() {
  local sim=$1 log=$2 line= i
  shift 2
  "$sim" --listen 127.0.0.1:0 "$@" >"$log" 2>&1 &
  printer_pid=$!
  for i in $(seq 100); do
    line=$(grep -m1 -E '^listening on 127\.0\.0\.1:[0-9]+$' "$log" || true)
    [ -n "$line" ] && break
    kill -0 "$printer_pid" 2>/dev/null || break
    sleep 0.1
  done
  printer_port=${line##*:}
  if [ -z "$line" ] || [ "$printer_port" = 0 ]; then
    echo "printer-sim named no port it listens on: $(cat "$log")" >&2
    return 1
  fi
}

# wait_printed LOG SECONDS: true once the printer-sim writing LOG has written a receipt and every
# connection it opened has closed (it writes a page out when its last connection closes, so every
# receipt of the print job is written by then).
wait_printed() {
  local i
  for i in $(seq $(($2 * 10))); do
    awk '/^connection [0-9]+ opened/ { o++ } /^connection [0-9]+ closed/ { c++ } /^printed / { p = 1 }
         END { exit !(p && o == c) }' "$1" && return 0
    sleep 0.1
  done
  return 1
}
