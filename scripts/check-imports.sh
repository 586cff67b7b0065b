#!/usr/bin/env bash
# Lists what each Windows program and DLL of the win32 build imports, DLL by DLL, and fails when one
# imports from a DLL that is not part of Windows, or a function that Windows 2000 does not have
# (scripts/post-win2000-imports.txt): the deliverables must load on Windows 2000 and later.
# Usage: bash scripts/check-imports.sh WIN32_BUILD_DIR
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$1
objdump=i686-w64-mingw32-objdump
# DLLs every Windows 2000 installation has (compared in lower case).
declare -A system_dll
for dll in advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll \
           oleaut32.dll setupapi.dll shell32.dll shlwapi.dll user32.dll version.dll winspool.drv \
           ws2_32.dll wsock32.dll; do
  system_dll[$dll]=1
done
newer=$(sed 's/#.*//' "$top/scripts/post-win2000-imports.txt" | awk 'NF { print $1 " " $2 }')

mapfile -t programs < <(find "$build" -path '*/CMakeFiles' -prune -o \( -name '*.exe' -o -name '*.dll' \) -print | sort)
if [ ${#programs[@]} -eq 0 ]; then
  echo "no .exe or .dll in $build: build the win32 build first"
  exit 1
fi
failed=0
for program in "${programs[@]}"; do
  format=$("$objdump" -f "$program" | sed -n 's/.*file format //p')
  echo "${program#"$build"/} ($format)"
  [ "$format" = pei-i386 ] || { echo "  FAILED: not a 32-bit Windows program"; failed=1; }
  # objdump -p: a "DLL Name:" line per DLL, then one line per imported function (hint, name).
  imports=$("$objdump" -p "$program" |
    awk '/DLL Name:/ { dll = $3; next } dll && /^\t[0-9a-f]+\t/ { print dll, $NF }')
  for dll in $(cut -d' ' -f1 <<<"$imports" | sort -fu); do
    functions=$(awk -v d="$dll" '$1 == d { print $2 }' <<<"$imports")
    echo "  $dll: $(tr '\n' ' ' <<<"$functions")"
    if [ -z "${system_dll[${dll,,}]:-}" ]; then
      echo "  FAILED: $dll is not a Windows 2000 system DLL (the deliverables are linked statically)"
      failed=1
    fi
    for function in $functions; do
      since=$(awk -v f="$function" '$1 == f { print $2 }' <<<"$newer")
      if [ -n "$since" ]; then
        echo "  FAILED: $dll $function appeared in Windows $since, after Windows 2000"
        failed=1
      fi
    done
  done
done
[ $failed -eq 0 ] && echo "all ${#programs[@]} programs import only Windows 2000 system DLLs and functions"
exit $failed
