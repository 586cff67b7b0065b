#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds the host and Windows builds, and runs every test: the
# host tests first, then the checks of the Windows build (its imports, then the 32-bit programs
# under Wine). Every phase runs even when an earlier one failed; a summary of all phases ends the
# output, and the exit status is 1 when any phase failed.
# Usage: bash scripts/test-all.sh        (build output goes to build/, or P8_BUILD_DIR; the Wine
#                                        checks' screenshots, receipts and logs to its ci-logs/)
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${P8_BUILD_DIR:-$top/build}
jobs=$(nproc)
logs=$build/ci-logs
rm -rf "$logs"
mkdir -p "$logs"

names=() results=()
# phase NAME COMMAND...: runs the command as one phase, in a shell of its own that stops at its
# first failing step, and notes the outcome.
phase() {
  local name=$1 started=$SECONDS rc=0
  shift
  printf '\n=== %s (%s)\n' "$name" "$(date +%T)"
  (set -euo pipefail; "$@") || rc=$?
  names+=("$name")
  if [ $rc -eq 0 ]; then
    results+=("passed  $((SECONDS - started)) s")
  else
    results+=("FAILED (status $rc)  $((SECONDS - started)) s")
  fi
}

install() { bash "$top/scripts/install-deps.sh"; }
host_build() {
  cmake -S "$top" -B "$build/host" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build/host" -j"$jobs"
}
host_tests() { ctest --test-dir "$build/host" --output-on-failure -j"$jobs"; }
win32_build() {
  cmake -S "$top" -B "$build/win32" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" >/dev/null
  cmake --build "$build/win32" -j"$jobs"
}
imports() { bash "$top/scripts/check-imports.sh" "$build/win32"; }
sweeper_exports() { bash "$top/scripts/check-sweeper-exports.sh" "$build/win32"; }
wine_commands() { timeout 900 bash "$top/scripts/wine-check.sh" "$build" "$logs/commands"; }
wine_window() {
  SEED_LOGOS=1 SEED_MISSING=1 timeout 600 bash "$top/scripts/wine-window-check.sh" "$build" "$logs/window"
}
wine_sweepers() { timeout 600 bash "$top/scripts/wine-sweeper-check.sh" "$build" "$logs/sweepers"; }
wine_pinset() { timeout 600 bash "$top/scripts/wine-pinset-check.sh" "$build" "$logs/pinset"; }
wine_driver() { timeout 1200 bash "$top/scripts/wine-driver-check.sh" "$build" "$logs/driver"; }
wine_download() { timeout 900 bash "$top/scripts/wine-download-check.sh" "$build" "$logs/download"; }
wine_comm_dialog() { timeout 600 bash "$top/scripts/wine-comm-dialog-check.sh" "$build" "$logs/comm-dialog"; }
wine_usb() { timeout 600 bash "$top/scripts/wine-usb-check.sh" "$build" "$logs/usb"; }

phase "install" install
phase "host build" host_build
phase "host tests" host_tests
phase "fuzz targets built and run over their seeds (host, sanitizers)" \
  timeout 1800 bash "$top/scripts/fuzz-seeds.sh" "$build"
phase "win32 build (the deliverables: i686, win32 threads, static)" win32_build
phase "imports of the win32 build (Windows 2000 and later)" imports
phase "uninstall modules' export tables (win32 build)" sweeper_exports
phase "conversion commands under Wine (win32 build, 32-bit)" wine_commands
phase "Logoloft window under Wine (win32 build, 32-bit)" wine_window
phase "Logoloft download and print under Wine (win32 build, 32-bit)" wine_download
phase "Pinset window under Wine (win32 build, 32-bit)" wine_pinset
phase "dialog framework's control sampler under Wine (32-bit)" \
  timeout 600 bash "$top/scripts/wine-ui-check.sh" "$build" "$logs/ui"
phase "uninstall modules loaded and called under Wine (win32 build, 32-bit)" wine_sweepers
phase "Drivewright and Driveclear from a medium under Wine (32-bit)" wine_driver
phase "Logoloft's Comm Configuration dialog under Wine (win32 build, 32-bit)" wine_comm_dialog
phase "Logoloft's port discovery and printers moved off the port under Wine (32-bit)" \
  timeout 600 bash "$top/scripts/wine-discovery-check.sh" "$build" "$logs/discovery"
phase "USB interfaces and device-change window under Wine (win32 build, 32-bit)" wine_usb
phase "Pinset's command test editor under Wine (win32 build, 32-bit)" \
  timeout 600 bash "$top/scripts/wine-pinset-editor-check.sh" "$build" "$logs/pinset-editor"
phase "Logoloft's key-code download, list and print under Wine (win32 build, 32-bit)" \
  timeout 600 bash "$top/scripts/wine-keycode-check.sh" "$build" "$logs/keycode"
phase "Pinset's font download under Wine (win32 build, 32-bit)" \
  timeout 600 bash "$top/scripts/wine-pinset-font-check.sh" "$build" "$logs/pinset-font"

printf '\n=== summary\n'
failed=0
for i in "${!names[@]}"; do
  printf '%-66s %s\n' "${names[$i]}" "${results[$i]}"
  [[ ${results[$i]} == passed* ]] || failed=1
done
printf '\nWine screenshots, receipts and logs: %s\n' "$logs"
if [ $failed -ne 0 ]; then
  echo "FAILED: see the phases above"
  exit 1
fi
echo "all phases passed"
