# Shared by the scripts that run Logoloft.exe under Wine on a virtual screen (sourced, not run):
# a run folder with the program, its NV.inf and dialog-drive.exe, the stored logo list in the Wine
# registry, the driver with a time-out on every call, screenshots and the clean-up.
# The caller sources wine-screen.sh (build, out and the Wine settings) first; run is the run folder
# (logoloft_run makes one).
logoloft_list_key='HKLM\Software\Varrick\NVUtility\Imagelist'

# logoloft_prepare EXE DRIVER: copies the program, the driver and data/NV.inf, and says which
# builds of the program and the driver the check runs. A Wine server still running from a check
# without the virtual screen (its desktop process has no display) would keep every window of this
# check from opening, so it is ended first.
logoloft_prepare() {
  timeout 60 wineserver -k 2>/dev/null || true
  mkdir -p "$run"
  announce_program "$1"
  announce_program "$2"
  cp "$1" "$run/Logoloft.exe"
  cp "$2" "$run/dialog-drive.exe"
  cp "$top/data/NV.inf" "$run/NV.inf"
}

# logoloft_run: a fresh run folder (in run) with the program and the driver of the Windows build and
# data/NV.inf; when the check exits, the program and every Wine process end and the folder goes.
# Sets caption to the main window's.
logoloft_run() {
  run=$(mktemp -d)
  trap 'stop_wine; rm -rf "$run"' EXIT
  logoloft_prepare "$build/win32/logoloft/win32/Logoloft.exe" "$build/win32/tools/win32-drive/dialog-drive.exe"
  caption=$(main_caption)
}

# fail WHY: says why the check failed, keeps a screenshot of the screen as it was, ends the check.
fail() {
  echo "FAILED: $*"
  shot "$out/failed.png" >/dev/null 2>&1 && echo "screen at the failure: $out/failed.png"
  exit 1
}

# inf_value KEY: the first value of KEY in the run folder's NV.inf (which has CRLF line ends).
inf_value() { sed -n "s/^$1=//p" "$run/NV.inf" | tr -d '\r' | head -n1; }

# inf_set SECTION KEY=VALUE...: the run folder's NV.inf gets these values for keys that are already
# in [SECTION] (CRLF line ends kept); fails when one of the keys is not there.
inf_set() {
  python3 - "$run/NV.inf" "$@" <<'PY'
import sys
path, wanted_section = sys.argv[1], "[" + sys.argv[2] + "]"
wanted = dict(pair.split("=", 1) for pair in sys.argv[3:])
lines, section, done = [], "", set()
for line in open(path, newline="").read().split("\r\n"):
    if line.startswith("["):
        section = line
    key = line.split("=", 1)[0]
    if section == wanted_section and key in wanted:
        line = key + "=" + wanted[key]
        done.add(key)
    lines.append(line)
if done != set(wanted):
    sys.exit("NV.inf has no " + ", ".join(sorted(set(wanted) - done)) + " in " + wanted_section)
open(path, "w", newline="").write("\r\n".join(lines))
PY
}

# The main window's caption: DESCRIPTION and VERSION of NV.inf.
main_caption() { echo "$(inf_value DESCRIPTION) V$(inf_value VERSION)"; }

# seed_logos FILE...: the stored logo list becomes these files of the run folder, in order, each with
# hue angle 0, R value 100, L value 100 and colour choice 0 (red), as the program stores them.
seed_logos() {
  wine reg delete "$logoloft_list_key" /f >/dev/null 2>&1 || true
  local n=0 file
  for file in "$@"; do
    n=$((n + 1))
    wine reg add "$logoloft_list_key" /v "$(printf image%03d $n)" /t REG_SZ \
      /d "Z:${run//\//\\}\\$file,000,100,100,0" /f >/dev/null 2>&1
  done
}

# drive COMMAND ARGS...: dialog-drive.exe in the run folder; no call lasts longer than 3 minutes.
drive() { (cd "$run" && timeout 180 wine ./dialog-drive.exe "$@"); }

# start_logoloft LOG: starts the program from the run folder; its pid goes to logoloft_pid.
start_logoloft() {
  (cd "$run" && exec wine Logoloft.exe) >"$1" 2>&1 &
  logoloft_pid=$!
}

# wait_ended PID SECONDS: true once the process has ended, false when it still runs after SECONDS.
wait_ended() {
  local i
  for i in $(seq 1 "$2"); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 1
  done
  ! kill -0 "$1" 2>/dev/null
}

# shot FILE [CAPTION]: a screenshot of the whole virtual screen; with CAPTION, taken once the
# program of that window has handled everything it was sent (so the window is painted).
shot() {
  if [ -n "${2:-}" ]; then drive idle "$2" 30 || return 1; fi
  /usr/bin/import -window root "$1" && echo "screenshot: $1"
}

# stop_wine: ends the program (when it still runs) and every Wine process of the prefix.
stop_wine() {
  if [ -n "${logoloft_pid:-}" ]; then
    kill "$logoloft_pid" 2>/dev/null || true
    wait "$logoloft_pid" 2>/dev/null || true
  fi
  timeout 60 wineserver -k 2>/dev/null || true
}
