# What every Wine check shares (sourced, not run): a 32-bit Wine prefix in the build folder, the
# line that tells the log which program a check runs, and the probe that tells whether this machine
# can run 32-bit Windows programs at all. The caller sets build (the build folder).
export WINEARCH=win32 WINEDEBUG=-all
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix32}

# announce_program EXE: names the program a check runs and its format (pei-i386: 32-bit Windows).
announce_program() {
  echo "running $1 ($(i686-w64-mingw32-objdump -f "$1" | sed -n 's/.*file format //p'))"
}

# require_32bit_wine PROBE_EXE: the probe (a console program that exits with 2 when started without
# arguments) must run under Wine. When it cannot, says loudly why and fails: there is no other build
# to run instead.
require_32bit_wine() {
  local rc=0
  timeout 300 wine "$1" >/dev/null 2>&1 || rc=$?
  [ $rc -eq 2 ] && return 0
  echo "****************************************************************************************"
  echo "* THIS MACHINE CANNOT RUN 32-BIT WINDOWS PROGRAMS UNDER WINE: the probe"
  echo "*   $1"
  echo "* ended with status $rc instead of 2."
  if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
    echo "* The 32-bit Wine loader (/usr/lib/wine/wine, from wine32:i386) is missing or the kernel"
    echo "* cannot execute 32-bit programs (no IA32 emulation)."
  fi
  echo "* The Windows checks need the 32-bit deliverables to run; they FAIL here."
  echo "****************************************************************************************"
  return 1
}
