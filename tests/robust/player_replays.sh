#!/bin/sh
# One game replayed alone: game n of a run from FIRST_SEED is the game of the
# seed FIRST_SEED + n, click for click, whatever was played before it.
# $1 is the player, $2 a folder of data files.
player=$1
shipped=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

KV_VERBOSE=1 "$player" 3 "$shipped" 40 >"$scratch/run" || { cat "$scratch/run"; exit 1; }
KV_VERBOSE=1 "$player" 1 "$shipped" 42 >"$scratch/alone" || { cat "$scratch/alone"; exit 1; }
grep ", seed 42: " "$scratch/run" >"$scratch/run42"
grep ", seed 42: " "$scratch/alone" >"$scratch/alone42"
# One line per data set, the shipped files and the five made here.
[ "$(wc -l <"$scratch/alone42")" -eq 6 ] || { cat "$scratch/alone"; exit 1; }
if ! cmp -s "$scratch/run42" "$scratch/alone42"; then
  echo "seed 42 in a run from 40, and alone:"
  diff "$scratch/run42" "$scratch/alone42"
  exit 1
fi
