#!/bin/bash
# Times `tessmar-cli analyze` (and the sweep under it) with many donor
# levels given as --donor MEV:CM3: their depths spread over 20-80 meV, so
# that every level crosses its marks somewhere else (the hard case), or all
# alike with --alike. CPU seconds, so that other work on the machine counts
# less.
# The sweep runs at --step 10, so that the regimes dominate.
# Usage: bench/analyze-many-levels.sh CLI LEVELS [--alike]
cli=$1
levels=$2
args=(--step 10)
for ((i = 0; i < levels; ++i)); do
    if [ "$3" = "--alike" ]; then
        depth=45
    else
        depth=$(awk "BEGIN { printf \"%.4f\", 20 + 60 * $i / $levels }")
    fi
    args+=(--donor "$depth:1E12")
done
TIMEFORMAT="%U s user, %R s wall"
echo "$levels levels${3:+ ($3)}:"
printf '  sweep:   '
time "$cli" sweep "${args[@]}" > /dev/null || exit 1
printf '  analyze: '
time "$cli" analyze "${args[@]}" > /dev/null || exit 1
