/*
 * Holds the staging of a four-step scene as data: which actor plays which clips for a given pair
 * of numbers. SetStage sets the starting visibility, with only _pelkin on, and the table brings
 * the other two in through rows that carry SetActive. Rows with a positive second number play
 * _thug or _cop without switching them on, so they rely on another row of the same step having
 * done it.
 */
#include "events/cartoons/ThemedScenes.h"
#include "platform/engine/animation/Animator.h"
#include "ui/Utils.h"

namespace vellmora {

ChoiceEventsHorrorPrison::ChoiceEventsHorrorPrison(const Cast& cast)
    : _pelkin(cast("pelkin")), _thug(cast("thug")), _cop(cast("cop")) {}

void ChoiceEventsHorrorPrison::SetStage(int /*step*/, bool /*opening*/) {
    // The step is ignored, so both visitors start hidden at every step. Rows {1, -1} and {1, -2}
    // switch _thug on, and {3, 0} and {3, -2} do the same for _cop.
    Utils::SetActiveSafe(_thug, false);
    Utils::SetActiveSafe(_cop, false);
    Utils::SetActiveSafe(_pelkin, true);
}

// Each step has rows for 0, -2 and 1 to 4; only step 1 adds -1. The -2 rows list just the idle
// clips, without the entrance or transition that 0 or -1 puts first. SetLoop's number fits a
// zero-based position in the clip list: the 1 in {2, 0} falls on "Pelkin_2_idle", after the
// transition.
AnimationTable ChoiceEventsHorrorPrison::GetAnimationsDictionary() {
    // clang-format off
    return {
        {{1,  0}, {Queue(_pelkin, {"Pelkin_idle"}).SetLoop(0)}},
        {{1, -1}, {Queue(_thug, {"Thug_appear", "Thug_idle"}).SetLoop(1).SetActive()}},
        {{1, -2}, {Queue(_pelkin, {"Pelkin_idle"}).SetLoop(0),
                   Queue(_thug, {"Thug_idle"}).SetLoop(0).SetActive()}},
        {{1,  1}, {Queue(_pelkin, {"Pelkin_1_1_money"}),
                   Queue(_thug, {"Thug_1_1_money"})}},
        {{1,  2}, {Queue(_pelkin, {"Pelkin_1_2_watergun"}),
                   Queue(_thug, {"Thug_1_2_watergun"})}},
        {{1,  3}, {Queue(_pelkin, {"Pelkin_1_3_wig"}),
                   Queue(_thug, {"Thug_1_3_wig"}).SetUnactive()}},
        {{1,  4}, {Queue(_pelkin, {"Pelkin_1_4_phone"}),
                   Queue(_thug, {"Thug_1_4_phone"})}},

        {{2,  0}, {Queue(_pelkin, {"Pelkin_1_to_2", "Pelkin_2_idle"}).SetLoop(1).SetCheckStartNewClip()}},
        {{2, -2}, {Queue(_pelkin, {"Pelkin_2_idle"}).SetLoop(0)}},
        {{2,  1}, {Queue(_pelkin, {"Pelkin_2_1_toothbrush"})}},
        {{2,  2}, {Queue(_pelkin, {"Pelkin_2_2_bottle"})}},
        {{2,  3}, {Queue(_pelkin, {"Pelkin_2_3_hammer"})}},
        {{2,  4}, {Queue(_pelkin, {"Pelkin_2_4_phone"})}},

        {{3,  0}, {Queue(_cop, {"Cop_appear", "Cop_idle"}).SetLoop(1).SetActive(),
                   Queue(_pelkin, {"Pelkin_3_idle"}).SetLoop(0).SetCheckStartNewClip()}},
        {{3, -2}, {Queue(_pelkin, {"Pelkin_3_idle"}).SetLoop(0),
                   Queue(_cop, {"Cop_idle"}).SetLoop(0).SetActive()}},
        {{3,  1}, {Queue(_pelkin, {"Pelkin_3_1_Money"}),
                   Queue(_cop, {"Cop_3_1_money"}).SetUnactive()}},
        {{3,  2}, {Queue(_pelkin, {"Pelkin_3_2_phone"}),
                   Queue(_cop, {"Cop_3_2_phone"})}},
        {{3,  3}, {Queue(_pelkin, {"Pelkin_3_3_wig"}),
                   Queue(_cop, {"Cop_3_3_wig"})}},
        {{3,  4}, {Queue(_pelkin, {"Pelkin_3_4_gun"}),
                   Queue(_cop, {"Cop_3_4_watergun"})}},

        {{4,  0}, {Queue(_pelkin, {"Pelkin_3_to_4", "Pelkin_4_idle"}).SetLoop(1).SetCheckStartNewClip()}},
        {{4, -2}, {Queue(_pelkin, {"Pelkin_4_idle"}).SetLoop(0)}},
        {{4,  1}, {Queue(_pelkin, {"Pelkin_4_1_boltcutter"})}},
        {{4,  2}, {Queue(_pelkin, {"Pelkin_4_2_watergun"})}},
        {{4,  3}, {Queue(_pelkin, {"Pelkin_4_3_dig"})}},
        {{4,  4}, {Queue(_pelkin, {"Pelkin_4_4_shackles"})}},
    };
    // clang-format on
}

}  // namespace vellmora
