#!/bin/sh
# The random player's arguments: what it refuses as a usage error (status 2,
# before any game), and what it plays. $1 is the player, $2 a folder of data files.
player=$1
shipped=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Usage errors: a count or seed that is not a whole number in range, too many
# arguments, and seeds past the last second of the day.
for args in "abc" "0" "-1" "1 - x" "1 - -5" "1 - 86400" "2 - 86399" "1 - 0 extra"; do
  # shellcheck disable=SC2086
  "$player" $args >"$scratch/out" 2>&1
  status=$?
  [ $status -eq 2 ] || fail "'$args' gave status $status, not 2"
  grep -q "^usage: random_player \[GAMES \[FOLDER \[FIRST_SEED\]\]\]" "$scratch/out" || fail "'$args' gave no usage line"
done

# A folder that is not there is named.
"$player" 5 /nonexistent >"$scratch/out" 2>&1
status=$?
[ $status -eq 2 ] || fail "a missing folder gave status $status"
grep -q "/nonexistent" "$scratch/out" || fail "a missing folder is not named: $(cat "$scratch/out")"

# Files that the game refuses: the game's own refusal, and no game counted.
mkdir "$scratch/empty"
: >"$scratch/empty/bonus.csv"
cp "$shipped/map.csv" "$shipped/cards.csv" "$scratch/empty/"
"$player" 1 "$scratch/empty" >"$scratch/out" 2>&1
status=$?
[ $status -eq 2 ] || fail "refused files gave status $status"
grep -q "refuses the files in $scratch/empty: Файл bonus.csv" "$scratch/out" || fail "no refusal: $(cat "$scratch/out")"
grep -q "passed\|failed\|random play" "$scratch/out" && fail "refused files were counted as games: $(cat "$scratch/out")"

# The last seed of the day is played, and the counts add up.
"$player" 2 "$shipped" 86398 >"$scratch/out" 2>&1 || fail "seeds 86398 and 86399: $(cat "$scratch/out")"
grep -q "^random play: 12 games, [0-9]* clicks, every invariant held" "$scratch/out" || fail "not 12 games: $(cat "$scratch/out")"
grep -q "^12 passed, 0 failed$" "$scratch/out" || fail "counts: $(cat "$scratch/out")"

[ $failures -eq 0 ]
