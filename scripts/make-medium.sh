#!/usr/bin/env bash
# Lays out an installation medium from the win32 build, as a release is put together: Drivewright.exe
# with the five other deliverables and NV.inf beside it, and the driver folder driver2k. The driver
# files are the test medium's placeholders (installer/medium/driver2k) with the language monitor and
# print processor built here (MONP8.DLL, PROP8.DLL); a real release puts the driver package there.
# A deliverable the build does not make yet is laid out as a placeholder file, and said so.
# Usage: bash scripts/make-medium.sh WIN32_BUILD_DIR OUT_DIR
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)

# deliver NAME PATH_IN_BUILD: one deliverable beside the installer.
deliver() {
  if [ -f "$build/$2" ]; then
    cp "$build/$2" "$out/$1"
    echo "medium: $1 from the build ($2)"
  else
    printf 'Placeholder of %s: the build does not make it yet.\r\n' "$1" >"$out/$1"
    echo "medium: $1 is a PLACEHOLDER (no $2 in the build)"
  fi
}

deliver Drivewright.exe installer/win32/Drivewright.exe
deliver Driveclear.exe uninstaller/win32/Driveclear.exe
deliver Logoloft.exe logoloft/win32/Logoloft.exe
deliver Pinset.exe pinset/win32/Pinset.exe
deliver Sweeper5.dll sweeper/Sweeper5.dll
deliver Sweeper6.dll sweeper/Sweeper6.dll
cp "$top/data/NV.inf" "$out/NV.inf"
echo "medium: NV.inf from data/"

rm -rf "$out/driver2k"
cp -r "$top/installer/medium/driver2k" "$out/driver2k"
for module in MONP8 PROP8; do
  built=$build/installer/medium/modules/$module.dll
  [ -f "$built" ] || { echo "medium: $built is missing: build the win32 build first"; exit 1; }
  cp "$built" "$out/driver2k/$module.DLL"
done
echo "medium: driver2k with $(ls "$out/driver2k" | wc -l) files, MONP8.DLL and PROP8.DLL built here"
