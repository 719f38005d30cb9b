/*
 * Supplies a four-step cartoon with pelkin and a concrete block that takes part only in steps 1
 * and 2. SetStage decides whether the block is visible, while the table loops it through step 1
 * and plays its way out once on entering step 2.
 */
#include "events/cartoons/ThemedScenes.h"
#include "platform/engine/animation/Animator.h"
#include "ui/Utils.h"

namespace vellmora {

ChoiceEventsFireWall::ChoiceEventsFireWall(const Cast& cast)
    : _pelkin(cast("pelkin")), _concrete(cast("concrete")) {}

// Runs when a step is entered, not when an answer is played. The block thus stays on stage during
// the answers of step 1, and its idle goes on looping, since their keys start no queue for it.
void ChoiceEventsFireWall::SetStage(int step, bool opening) {
    // The block leaves on the way from step 1 to step 2. Switching it off first makes it start over.
    Utils::SetActiveSafe(_concrete, false);
    Utils::SetActiveSafe(_pelkin, true);
    // Going from step 1 to step 2 keeps the block on for its way out; an event opened at step 2
    // has no such passage and leaves it off, as do steps 3 and 4.
    Utils::SetActiveSafe(_concrete, step == 1 || (step == 2 && !opening));
}

// In {1, -1} both queues loop, so the callback waits until both animators are in their loops. In
// {2, 0} the block's queue has no loop: starting it stops the block's idle from step 1 and drops
// it from the looping animators, and its end brings the callback.
AnimationTable ChoiceEventsFireWall::GetAnimationsDictionary() {
    // clang-format off
    return {
        {{1,  0}, {Queue(_pelkin, {"empty"}),
                   Queue(_concrete, {"concrete_01_idle"}).SetLoop(0)}},
        {{1, -1}, {Queue(_pelkin, {"pelkin_00_enterscene", "pelkin_01_idle"}).SetLoop(1),
                   Queue(_concrete, {"concrete_01_idle"}).SetLoop(0)}},
        {{1, -2}, {Queue(_pelkin, {"pelkin_01_idle"}).SetLoop(0),
                   Queue(_concrete, {"concrete_01_idle"}).SetLoop(0)}},
        {{1,  1}, {Queue(_pelkin, {"pelkin_01_1_plumber"})}},
        {{1,  2}, {Queue(_pelkin, {"pelkin_01_2_wig"})}},
        {{1,  3}, {Queue(_pelkin, {"pelkin_01_3_pullcar"})}},
        {{1,  4}, {Queue(_pelkin, {"pelkin_01_4_jackhammer"})}},

        {{2,  0}, {Queue(_pelkin, {"Pelkin_01_to_02", "pelkin_02_idle"}).SetLoop(1).SetCheckStartNewClip(),
                   Queue(_concrete, {"concrete_01_to_02"})}},
        {{2, -2}, {Queue(_pelkin, {"pelkin_02_idle"}).SetLoop(0)}},
        {{2,  1}, {Queue(_pelkin, {"pelkin_02_1_windblower"})}},
        {{2,  2}, {Queue(_pelkin, {"pelkin_02_2_crowbar"})}},
        {{2,  3}, {Queue(_pelkin, {"pelkin_02_3_ufo"})}},
        {{2,  4}, {Queue(_pelkin, {"pelkin_02_4_lazergun"})}},

        {{3,  0}, {Queue(_pelkin, {"pelkin_02_to_03", "pelkin_03_idle"}).SetLoop(1).SetCheckStartNewClip()}},
        {{3, -2}, {Queue(_pelkin, {"pelkin_03_idle"}).SetLoop(0)}},
        {{3,  1}, {Queue(_pelkin, {"pelkin_03_1_windblower"})}},
        {{3,  2}, {Queue(_pelkin, {"pelkin_03_2_footsprings"})}},
        {{3,  3}, {Queue(_pelkin, {"pelkin_03_3_drone"})}},
        {{3,  4}, {Queue(_pelkin, {"pelkin_03_4_money"})}},

        {{4,  0}, {Queue(_pelkin, {"pelkin_03_to_04", "pelkin_04_idle"}).SetLoop(1).SetCheckStartNewClip()}},
        {{4, -2}, {Queue(_pelkin, {"pelkin_04_idle"}).SetLoop(0)}},
        {{4,  1}, {Queue(_pelkin, {"pelkin_04_1_noodles"})}},
        {{4,  2}, {Queue(_pelkin, {"pelkin_04_2_metal"})}},
        {{4,  3}, {Queue(_pelkin, {"pelkin_04_3_ducktape"})}},
        {{4,  4}, {Queue(_pelkin, {"pelkin_04_4_foam"})}},
    };
    // clang-format on
}

}  // namespace vellmora
