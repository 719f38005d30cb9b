#!/usr/bin/env bash
# Measures every baked sound against its score, prints the figures, and fails on what a listener would object to.
# usage: check.sh SCORE_FOLDER BAKED_FOLDER
set -euo pipefail
shopt -s globstar
source "$(dirname "$0")/common.sh"

readonly scores=$1 baked=$2
readonly SWIPE=swipe_3
readonly HIGHEST_PEAK=-0.5 LOUDNESS_TOLERANCE=2 SWIPE_MARGIN=2 # dB
readonly EDGE=441                                              # samples: 10 ms
readonly MOST_KILOBYTES=10000
faults=0

# expect CONDITION FAULT: the condition is an awk expression.
expect() {
    if ! awk "BEGIN { exit !($1) }"; then
        echo "FAULT $name: $2 ($1)"
        faults=$((faults + 1))
    fi
}

# seam FILE: the step from the last sample to the first, the largest other step nearby, and the highest sample of
# the quieter side.
seam() {
    { sox "$1" -t dat - remix - trim -${EDGE}s; sox "$1" -t dat - remix - trim 0 ${EDGE}s; } | awk -v edge=$EDGE '
        function abs(x) { return x < 0 ? -x : x }
        /^;/ { next }
        { step = n++ ? abs($2 - previous) : 0; previous = $2; side = n > edge
          if (n == edge + 1) jump = step; else if (step > usual) usual = step
          if (abs($2) > high[side]) high[side] = abs($2) }
        END { printf "%f %f %f\n", jump, usual, high[0] < high[1] ? high[0] : high[1] }'
}

read -r _ swipe_loudness < <(measure "$baked/$SWIPE.ogg")
for score in "$scores"/**/*.abc; do
    name=${score#"$scores"/}
    name=${name%.abc}
    file=$baked/$name.ogg
    if [[ ! -s $file ]]; then
        expect 0 "not baked"
        continue
    fi
    read -r peak loudness < <(measure "$file")
    if [[ $peak == -inf ]]; then
        expect 0 "silent"
        continue
    fi
    printf '%-34s %6.2f s  peak %6.1f dB  loudness %6.1f dB\n' "$name" "$(soxi -D "$file")" "$peak" "$loudness"

    expect "$peak < $HIGHEST_PEAK" "clips"
    expect "($loudness - ($COMMON_LOUDNESS + $(setting "$score" level 0)))^2 < $LOUDNESS_TOLERANCE^2" "off its loudness"
    [[ $name == "$SWIPE" ]] || expect "$loudness > $swipe_loudness + $SWIPE_MARGIN" "no louder than the swipe"

    read -r jump usual quieter_side < <(seam "$file")
    loop=$(loop_samples "$score")
    if [[ $loop ]]; then
        expect "$(soxi -s "$file") == $loop" "the loop is not a whole number of bars"
        expect "$jump < 1.5 * $usual + 0.003" "the loop clicks"
        expect "$quieter_side > 0.001" "the loop has a gap"
    else
        expect "$jump < 0.03" "starts or ends with a click"
    fi
done

name=$baked
expect "$(du -sk "$baked" | cut -f1) < $MOST_KILOBYTES" "too large"
((faults == 0))
