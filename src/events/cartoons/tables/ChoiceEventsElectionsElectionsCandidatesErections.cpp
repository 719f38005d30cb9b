/*
 * Supplies a cartoon of one step with one actor, whose table holds the opening, the intro, the
 * resting loop and four answers.
 */
#include "events/cartoons/ThemedScenes.h"
#include "platform/engine/animation/Animator.h"
#include "ui/Utils.h"

namespace vellmora {

ChoiceEventsElectionsElectionsCandidatesErections::ChoiceEventsElectionsElectionsCandidatesErections(
    const Cast& cast)
    : _pelkin(cast("pelkin")) {}

void ChoiceEventsElectionsElectionsCandidatesErections::SetStage(int /*step*/, bool /*opening*/) {
    Utils::SetActiveSafe(_pelkin, true);
}

// The intro {1, -1} plays state 0 once and calls back as its loop begins at state 1; {1, -2} loops
// from 0 and calls back before its clip starts. A key outside the table, such as {2, 0}, is logged
// and its callback dropped.
AnimationTable ChoiceEventsElectionsElectionsCandidatesErections::GetAnimationsDictionary() {
    // clang-format off
    return {
        {{1,  0}, {Queue(_pelkin, {"pelkin_00_default_state"})}},
        {{1, -1}, {Queue(_pelkin, {"pelkin_00_enterscene", "pelkin_idle"}).SetLoop(1)}},
        {{1, -2}, {Queue(_pelkin, {"pelkin_idle"}).SetLoop(0)}},
        {{1,  1}, {Queue(_pelkin, {"pelkin_1_button"})}},
        {{1,  2}, {Queue(_pelkin, {"pelkin_2_phonecall"})}},
        {{1,  3}, {Queue(_pelkin, {"pelkin_3_paintspray"})}},
        {{1,  4}, {Queue(_pelkin, {"pelkin_4_fist"})}},
    };
    // clang-format on
}

}  // namespace vellmora
