#!/usr/bin/env bash
# Builds the fuzz targets (clang, with AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# each once over its seeds, so that the targets keep building and every seed still passes. This is
# a replay, not a fuzzing run: fuzz/README.md says how to fuzz for longer.
# Usage: bash scripts/fuzz-seeds.sh BUILD_DIR   (the targets go to BUILD_DIR/fuzz)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "$1" && cd "$1" && pwd)/fuzz
jobs=$(nproc)
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DP8_FUZZ=ON >/dev/null
cmake --build "$build" -j"$jobs" --target BmpDecoderFuzz ProfileTextFuzz CatalogueFuzz PrinterCommandsFuzz PrinterStateFuzz

# replay TARGET FILE...: runs the target once on each file; any crash, leak or failed check fails.
replay() {
  local target=$1
  shift
  "$build/fuzz/$target" "$@" >"$build/$target-seeds.log" 2>&1 || {
    tail -n 30 "$build/$target-seeds.log"
    echo "$target fails on a seed (log: $build/$target-seeds.log)"
    return 1
  }
  echo "$target: $# seeds pass"
}

replay BmpDecoderFuzz "$top"/tests/bitmap/bmpsuite/*/*.bmp
replay ProfileTextFuzz "$top"/fuzz/seeds/profile/* "$top/data/NV.inf"
replay CatalogueFuzz "$top/data/NV.inf"
replay PrinterCommandsFuzz "$top"/fuzz/seeds/printer-commands/*
replay PrinterStateFuzz "$top"/fuzz/seeds/printer-state/*
