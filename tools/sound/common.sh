# shellcheck shell=bash
# What baking and checking must agree on: how a score's settings are read and how loudness is measured.

export LC_ALL=C
export OMP_NUM_THREADS=1 # the build runs scores side by side; more threads would only spin
readonly RATE=44100
readonly COMMON_LOUDNESS=-19 # dB, as `measure` finds it

# setting SCORE NAME [DEFAULT]: the value of the score's "% NAME: value" line.
setting() {
    local line
    while read -r line; do
        if [[ $line == "% $2: "* ]]; then
            echo "${line#*: }"
            return
        fi
    done <"$1"
    echo "${3-}"
}

# loop_samples SCORE: the exact length of the score's loop; nothing for a score that does not loop.
loop_samples() {
    awk -F '[:/= ]+' -v rate=$RATE '
        /^% loop:/ { bars = $3 }
        /^M:[0-9]/ { bar = $2 / $3 }
        /^Q:/      { wholeNoteSeconds = 60 / $4 * $3 / $2 }
        END        { if (bars) printf "%.0f\n", bars * bar * wholeNoteSeconds * rate }' "$1"
}

# measure FILE: its peak and its loudness, in dB below full scale. Loudness is the RMS level of the loudest tenth of
# a second, without the bass that small speakers drop. The padding is there because sox ignores its first five windows.
measure() {
    sox -V1 "$1" -n stats remix - highpass -1 150 pad 0.5 0.1 stats -w 0.1 2>&1 |
        awk '/^Pk lev dB/ && !peak { peak = $4 } /^RMS Pk dB/ { loudness = $4 } END { print peak, loudness }'
}
