#!/usr/bin/env bash
# Bakes one score into an Ogg file. The settings a score may carry are described in docs/SOUND.md.
# usage: bake.sh SOUNDFONT SCORE.abc OUTPUT.ogg
set -euo pipefail
source "$(dirname "$0")/common.sh"

readonly soundfont=$1 score=$2 output=$3
readonly CEILING=-2 # dB; leaves room for the encoder's overshoot
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$score: $*" >&2
    exit 1
}

write_midi() {
    # A glide is MIDI portamento: controllers 5 and 37 hold its time, 84 the key that it starts from.
    awk '/^% glide:/ { control = "%%MIDI control "
                       print control 5, int($4 / 128) "\n" control 37, $4 % 128 "\n" control 84, $3; next }
         NF { print } # an empty line would end the tune
         /^X:/ { print "%%propagate-accidentals not" }' "$score" >"$work/score.abc"
    abc2midi "$work/score.abc" -o "$work/score.mid" >"$work/log"
    # abc2midi succeeds whatever it finds, even a bar of the wrong length. Only a loop's voices must end together.
    [[ $loop ]] || sed -i '/quarter notes long/d' "$work/log"
    if grep -E '^(Error|Warning)' "$work/log" >&2; then fail "the score has mistakes"; fi
}

render() {
    # Unpacking samples is most of the work. Loading the font without a reset unpacks only the instruments played.
    echo "load \"$soundfont\" 0" >"$work/commands"
    fluidsynth -niq -f "$work/commands" -o synth.default-soundfont= -o synth.dynamic-sample-loading=1 \
        -o player.reset-synth=0 -o synth.lock-memory=0 -o synth.chorus.active=0 -o synth.reverb.room-size=0.4 \
        -r $RATE -g 0.3 -O s32 -F "$work/rendered.wav" "$work/score.mid" >/dev/null
}

# The notes that still ring after the last bar are mixed onto the first, as they would sound in a repeat.
shape_loop() {
    sox -R "$work/rendered.wav" "$work/whole.wav" highpass 30 "${effects[@]}"
    sox "$work/whole.wav" "$work/bars.wav" trim 0 "${loop}s"
    sox -V1 "$work/whole.wav" "$work/tail.wav" trim "${loop}s" "${loop}s" reverse fade 0.5 reverse
    sox -m -v 1 "$work/bars.wav" -v 1 "$work/tail.wav" "$work/shaped.wav"
}

shape_effect() {
    local length fade
    sox -R -V1 "$work/rendered.wav" "$work/whole.wav" remix - silence 1 1s -90d \
        highpass 40 norm -12 "${effects[@]}" norm -6 \
        silence 1 1s -46d reverse silence 1 1s -52d reverse trim 0 "$(setting "$score" length 60)"
    length=$(soxi -V1 -D "$work/whole.wav")
    [[ $length != 0.000000 ]] || fail "the score plays nothing"
    fade=$(awk "BEGIN { print $length < 4 ? $length / 4 : 1 }")
    sox -V1 "$work/whole.wav" "$work/shaped.wav" fade h 0.004 -0 "$fade"
}

encode() {
    local peak loudness gain
    read -r peak loudness < <(measure "$work/shaped.wav")
    gain=$(awk -v level="$(setting "$score" level 0)" -v loudness="$loudness" \
        -v peak="$peak" -v common=$COMMON_LOUDNESS -v ceiling=$CEILING \
        'BEGIN { wanted = common + level - loudness; room = ceiling - peak; print wanted < room ? wanted : room }')
    sox -R -V1 "$work/shaped.wav" -C 3 "$work/baked.ogg" gain "$gain"
    mkdir -p "$(dirname "$output")"
    mv "$work/baked.ogg" "$output"
}

read -ra effects <<<"$(setting "$score" sox)"
loop=$(loop_samples "$score")
write_midi
render
if [[ $loop ]]; then shape_loop; else shape_effect; fi
encode
