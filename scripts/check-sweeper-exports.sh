#!/usr/bin/env bash
# Prints the export tables of the two uninstall modules of the win32 build and fails unless each
# exports exactly its one function, by name and as ordinal 1, as a cdecl function (its code returns
# with a plain ret: the caller removes the arguments), and imports only Windows system DLLs (the
# full import check is scripts/check-imports.sh).
# Usage: bash scripts/check-sweeper-exports.sh WIN32_BUILD_DIR
set -euo pipefail
build=$1
objdump=i686-w64-mingw32-objdump
failed=0
for pair in Sweeper5:RemoveFromWin2k Sweeper6:RemoveFromVISTA; do
  module=${pair%%:*} function=${pair#*:}
  dll=$build/sweeper/$module.dll
  echo "== $module.dll"
  if [ ! -f "$dll" ]; then
    echo "  FAILED: $dll is missing: build the win32 build first"
    failed=1
    continue
  fi
  table=$("$objdump" -p "$dll" | sed -n '/^The Export Tables/,/^$/p; /^Export Address Table --/,/^PE File Base Relocations/p' |
          sed '/^PE File Base Relocations/d')
  echo "$table" | sed 's/^/  /'
  names=$(echo "$table" | awk '/\[Ordinal\/Name Pointer\] Table/ { on = 1; next } on && /\[ *[0-9]+\]/ { print $NF }')
  ordinals=$(echo "$table" | awk '/Export RVA/ { n++ } END { print n + 0 }')
  base=$(echo "$table" | sed -n 's/.*Ordinal Base \([0-9]*\).*/\1/p')
  if [ "$names" != "$function" ] || [ "$ordinals" != 1 ] || [ "$base" != 1 ]; then
    echo "  FAILED: expected exactly one export, $function, as ordinal 1 (names: $names; entries: $ordinals; base: $base)"
    failed=1
  fi
  # The export's code up to its first return: cdecl returns with a plain ret, stdcall with ret $8.
  rva=$(echo "$table" | awk '/Export RVA/ { print $(NF - 2); exit }')
  image=$("$objdump" -p "$dll" | awk '/^ImageBase/ { print $2 }')
  start=$((0x$image + 0x$rva))
  # awk reads the listing to its end (an early exit would end objdump with SIGPIPE mid-write).
  code=$("$objdump" -d --start-address=$start --stop-address=$((start + 256)) "$dll" |
         awk '/^[0-9a-f]+ </ { on = 1 } on && !done && /\t/ { print } on && /\tret/ { done = 1 }')
  echo "  code of $function:"
  echo "$code" | sed 's/^/    /'
  if ! echo "$code" | tail -n 1 | grep -Eq $'\tret *$'; then
    echo "  FAILED: $function does not return as a cdecl function"
    failed=1
  fi
  echo "  imports: $("$objdump" -p "$dll" | awk '/DLL Name:/ { printf "%s ", $3 }')"
  others=$("$objdump" -p "$dll" | awk '/DLL Name:/ { print tolower($3) }' |
           { grep -Ev '^(advapi32|kernel32|msvcrt|setupapi|shlwapi|user32)\.dll$|^winspool\.drv$' || true; })
  if [ -n "$others" ]; then
    echo "  FAILED: $module.dll imports a DLL that is not part of Windows: $others"
    failed=1
  fi
done
[ $failed -eq 0 ] && echo "both uninstall modules export their one cdecl function by name and as ordinal 1"
exit $failed
