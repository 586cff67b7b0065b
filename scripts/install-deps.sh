#!/usr/bin/env bash
# Installs the Debian 12 packages the builds and tests need, when any is missing (run as root).
# The Wine checks run the 32-bit Windows programs, which need Debian's i386 architecture for the
# 32-bit Wine loader (wine32:i386).
set -euo pipefail
packages=(cmake g++ make libgtest-dev libbenchmark-dev libpng-dev imagemagick python3
          g++-mingw-w64-i686-win32 wine wine64 wine32:i386 xvfb xauth xdotool socat
          clang libclang-rt-14-dev iproute2)
add_i386=0
dpkg --print-foreign-architectures | grep -qx i386 || add_i386=1
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ $add_i386 -eq 0 ] && [ ${#missing[@]} -eq 0 ]; then
  echo "all packages present"
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
if [ $add_i386 -eq 1 ]; then
  echo "adding the i386 architecture (for wine32:i386)"
  dpkg --add-architecture i386
fi
echo "installing: ${missing[*]}"
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
