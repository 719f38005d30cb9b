/*
 * Supplies a four-step cartoon with a single actor, so each key starts exactly one queue and the
 * callback depends on that queue alone. A looping queue calls back on reaching its loop, one
 * without a loop when its clip ends. Steps 2 to 4 follow one pattern: a way in that runs into a
 * resting loop, that loop alone, and four answers.
 */
#include "events/cartoons/ThemedScenes.h"
#include "platform/engine/animation/Animator.h"
#include "ui/Utils.h"

namespace vellmora {

ChoiceEventsBitchBeach::ChoiceEventsBitchBeach(const Cast& cast) : _pelkin(cast("pelkin")) {}

// With one actor there is nobody to swap, so neither argument matters.
void ChoiceEventsBitchBeach::SetStage(int /*step*/, bool /*opening*/) {
    Utils::SetActiveSafe(_pelkin, true);
}

// Key {2, 0} has LoopStart 1: state 0 plays once, reaching state 1 calls back, and state 1 then
// repeats. SetCheckStartNewClip delays the measuring until the animator has left the clip before,
// whose length could otherwise be taken for that of the way in.
AnimationTable ChoiceEventsBitchBeach::GetAnimationsDictionary() {
    // clang-format off
    return {
        {{1,  0}, {Queue(_pelkin, {"00_pelkin_idle"})}},
        {{1, -1}, {Queue(_pelkin, {"00_pelkin_enterscene", "01_pelkin_idle"}).SetLoop(1)}},
        {{1, -2}, {Queue(_pelkin, {"01_pelkin_idle"}).SetLoop(0)}},
        {{1,  1}, {Queue(_pelkin, {"01_1_windblower"})}},
        {{1,  2}, {Queue(_pelkin, {"01_2_shovel"})}},
        {{1,  3}, {Queue(_pelkin, {"01_3_hand"})}},
        {{1,  4}, {Queue(_pelkin, {"01_4_paintspray"})}},

        {{2,  0}, {Queue(_pelkin, {"01_to_02", "02_pelkin_shark_idle"}).SetLoop(1).SetCheckStartNewClip()}},
        {{2, -2}, {Queue(_pelkin, {"02_pelkin_shark_idle"}).SetLoop(0)}},
        {{2,  1}, {Queue(_pelkin, {"02_1_pelkin_shark_steak"})}},
        {{2,  2}, {Queue(_pelkin, {"02_2_pelkin_shark_seagull"})}},
        {{2,  3}, {Queue(_pelkin, {"02_3_pelkin_shark_foam"})}},
        {{2,  4}, {Queue(_pelkin, {"02_4_pelkin_shark_paintspray"})}},

        {{3,  0}, {Queue(_pelkin, {"02_to_03", "03_pelkin_idle"}).SetLoop(1).SetCheckStartNewClip()}},
        {{3, -2}, {Queue(_pelkin, {"03_pelkin_idle"}).SetLoop(0)}},
        {{3,  1}, {Queue(_pelkin, {"03_1_pelkin_fan"})}},
        {{3,  2}, {Queue(_pelkin, {"03_2_pelkin_umbrella"})}},
        {{3,  3}, {Queue(_pelkin, {"03_3_pelkin_ice"})}},
        {{3,  4}, {Queue(_pelkin, {"03_4_pelkin_money"})}},

        {{4,  0}, {Queue(_pelkin, {"03_to_04", "04_pelkin_idle"}).SetLoop(1).SetCheckStartNewClip()}},
        {{4, -2}, {Queue(_pelkin, {"04_pelkin_idle"}).SetLoop(0)}},
        {{4,  1}, {Queue(_pelkin, {"04_1_pelkin_foam_castle"})}},
        {{4,  2}, {Queue(_pelkin, {"04_2_pelkin_money"})}},
        {{4,  3}, {Queue(_pelkin, {"04_3_sandcastle"})}},
        {{4,  4}, {Queue(_pelkin, {"04_4_pelkin_duck"})}},
    };
    // clang-format on
}

}  // namespace vellmora
