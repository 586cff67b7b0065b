#!/usr/bin/env bash
# Starts the Windows Logoloft.exe under Wine on a virtual screen, waits for its main window (the
# caption NV.inf gives it), checks the printer name it shows, takes a screenshot and closes the
# window with its EXIT button (id 1). Fails when the window does not appear, or does not close on
# EXIT. dialog-drive.exe finds the windows and acts on them by caption and control id.
# Usage: bash scripts/wine-window-check.sh BUILD_DIR OUT_DIR
#   BUILD_DIR holds win32/ (Logoloft.exe, dialog-drive.exe); OUT_DIR gets the screenshots and wine.log.
#   With SEED_LOGOS=1 the samples are first put into the stored logo list in the Wine registry, so
#   the window starts with rows in its list and pictures in its previews (the list's footer is
#   checked to count them, and its first row is selected). With SEED_MISSING=1 as well, a fourth
#   stored entry names a file that is not there: the program must say "Failed to load image file!"
#   and start with the other three.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/wine-screen.sh" "$1" "$2"
source "$top/scripts/wine-logoloft-common.sh"
logoloft_run

seeded=()
if [ "${SEED_LOGOS:-0}" = 1 ]; then
  for bmp in two-colour.bmp gradient.bmp one-colour.bmp; do
    cp "$top/samples/$bmp" "$run/$bmp"
    seeded+=("$bmp")
  done
  [ "${SEED_MISSING:-0}" = 1 ] && seeded+=(not-there.bmp)
fi
seed_logos "${seeded[@]}"

start_logoloft "$out/wine.log"
if [ "${SEED_MISSING:-0}" = 1 ]; then
  said=$(drive message Logoloft 180) || fail "no message box about the missing logo file"
  [ "$said" = "Failed to load image file!" ] || fail "the message box said \"$said\""
  echo "message box for the missing logo file: \"$said\""
fi
drive wait "$caption" 180 || fail "no window named \"$caption\" appeared"
echo "window found: \"$caption\""
shot "$out/shot.png" "$caption" || fail "no screenshot of the window"

model=$(drive text "$caption" 1063) || fail "cannot read the window's printer name"
[ "$model" = "$(inf_value ModelName)" ] || fail "the window shows printer \"$model\", NV.inf has $(inf_value ModelName)"
echo "printer shown: $model"
if [ ${#seeded[@]} -gt 0 ]; then
  footer=$(drive text "$caption" 1006) || fail "cannot read the logo list's footer"
  grep -q "^Logo Files : 3 / 10" <<<"$footer" || fail "the logo list's footer reads \"$footer\""
  echo "logo list footer: $(head -n1 <<<"$footer" | tr -d '\r')"
  # Selecting the first row of the logo list (1005) shows that logo in the two previews.
  drive select-row "$caption" 1005 0 || fail "cannot select the first row of the logo list"
  echo "first row of the logo list selected"
  shot "$out/shot-selected.png" "$caption" || fail "no screenshot of the window"
fi

drive click "$caption" 1 || fail "cannot press EXIT"
wait_ended "$logoloft_pid" 30 || fail "Logoloft still runs 30 s after EXIT"
logoloft_pid=
echo "Logoloft ended after EXIT"
