/*
 * Supplies a four-step cartoon in which pelkin shares the stage with a doorway and, in two
 * answers, an alien. SetStage fixes who is visible when a step is entered, and the table can add
 * to that while an answer plays. Several queues may run for one key, one for each animator, and
 * the base waits for those without a loop.
 */
#include "events/cartoons/ThemedScenes.h"
#include "platform/engine/animation/Animator.h"
#include "ui/Utils.h"

namespace vellmora {

ChoiceEventsColdEmptySpace::ChoiceEventsColdEmptySpace(const Cast& cast)
    : _backGround(cast("doorway")), _pelkin(cast("pelkin")), _alien(cast("alien")) {}

void ChoiceEventsColdEmptySpace::SetStage(int step, bool /*opening*/) {
    // Answers 2 and 3 of step 1 switch the alien on through SetActive, and no queue here switches
    // it off again, so it is hidden whenever a step is entered.
    Utils::SetActiveSafe(_alien, false);
    Utils::SetActiveSafe(_backGround, step == 1 || step == 2);
    Utils::SetActiveSafe(_pelkin, true);
}

// Answer {1, 2} starts three queues without a loop, so the count reaches 3 and the callback comes
// when the last of them ends. In {2, 0} pelkin loops but the door does not: the count is 1, and
// the callback comes at the end of the door clip, not when pelkin reaches the resting loop. Adding
// or removing SetLoop on a door queue therefore changes when the game goes on.
AnimationTable ChoiceEventsColdEmptySpace::GetAnimationsDictionary() {
    // clang-format off
    return {
        {{1,  0}, {Queue(_pelkin, {"00_idle_static"}),
                   Queue(_backGround, {"00_door_idle"})}},
        {{1, -1}, {Queue(_pelkin, {"00_enterscene", "01_idle"}).SetLoop(1),
                   Queue(_backGround, {"00_door_idle"})}},
        {{1, -2}, {Queue(_pelkin, {"01_idle"}).SetLoop(0),
                   Queue(_backGround, {"00_door_idle"})}},
        {{1,  1}, {Queue(_pelkin, {"01_1_rasp"})}},
        {{1,  2}, {Queue(_pelkin, {"01_2_call_for_help"}),
                   Queue(_alien, {"01_2_alien_shock"}).SetActive(),
                   Queue(_backGround, {"01_2_open_door"})}},
        {{1,  3}, {Queue(_pelkin, {"01_3_boot"}),
                   Queue(_alien, {"01_3_alien_shock"}).SetActive(),
                   Queue(_backGround, {"01_3_open_door"})}},
        {{1,  4}, {Queue(_pelkin, {"01_4_wig"})}},

        {{2,  0}, {Queue(_pelkin, {"01_to_02", "02_idle"}).SetLoop(1).SetCheckStartNewClip(),
                   Queue(_backGround, {"00_door_idle"})}},
        {{2, -2}, {Queue(_pelkin, {"02_idle"}).SetLoop(0),
                   Queue(_backGround, {"00_door_idle"})}},
        {{2,  1}, {Queue(_pelkin, {"02_1_hammer"})}},
        {{2,  2}, {Queue(_pelkin, {"02_2_hack"})}},
        {{2,  3}, {Queue(_pelkin, {"02_3_gun"})}},
        {{2,  4}, {Queue(_pelkin, {"02_4_mask"}),
                   Queue(_backGround, {"02_4_open_door"})}},

        {{3,  0}, {Queue(_pelkin, {"02_to_03", "03_idle"}).SetLoop(1).SetCheckStartNewClip(),
                   Queue(_backGround, {"03_door_idle"})}},
        {{3, -2}, {Queue(_pelkin, {"03_idle"}).SetLoop(0),
                   Queue(_backGround, {"03_door_idle"})}},
        {{3,  1}, {Queue(_pelkin, {"03_1_kungfu"})}},
        {{3,  2}, {Queue(_pelkin, {"03_2_wire"})}},
        {{3,  3}, {Queue(_pelkin, {"03_3_neuralyzer"})}},
        {{3,  4}, {Queue(_pelkin, {"03_4_chicken"})}},

        {{4,  0}, {Queue(_pelkin, {"03_to_04", "04_idle"}).SetLoop(1).SetCheckStartNewClip()}},
        {{4, -2}, {Queue(_pelkin, {"04_idle"}).SetLoop(0)}},
        {{4,  1}, {Queue(_pelkin, {"04_1_selfdestruct"})}},
        {{4,  2}, {Queue(_pelkin, {"04_2_lever"})}},
        {{4,  3}, {Queue(_pelkin, {"04_3_sticker"})}},
        {{4,  4}, {Queue(_pelkin, {"04_4_crowbar"})}},
    };
    // clang-format on
}

}  // namespace vellmora
