/*
 * Builds the three tutorial pieces on the tutorial layer: a rigged hand, an arrow, and a speaker
 * with a bubble. Each piece is one parent object that carries its controlling component, with the
 * pictures and rigs on it or below it. Animators play at several levels, so the speaker and the
 * tap hint can move apart from the dialogue as a whole.
 */
#include "flow/tutorial/Arrow.h"
#include "flow/tutorial/Dialogue.h"
#include "flow/tutorial/HandView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Rig.h"
#include "scenes/flow/FlowScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"

namespace vellmora {

namespace {

void BuildHand(Object& parent) {
    Object& hand = parent.AddChild("Hand").Anchored(Anchor::Bottom);
    BuildRig(hand, "tutorial/hand", "swipe");
    hand.Add<Animator>("tutorial/hand");
    hand.Add<HandView>();
}

void BuildArrow(Object& parent) {
    Object& arrow = parent.AddChild("Arrow");
    // The picture is a child of the object that carries the component, so it can be moved within
    // the arrow without changing the arrow's own place.
    arrow.Add<Arrow>(AddImage(arrow, "Pointer", "ui/arrow").Owner());
}

/// The clips of "tutorial/dialogue" place the speaker, the bubble and its tail.
void BuildDialogue(Object& parent) {
    Object& dialogue = parent.AddChild("Dialogue").Anchored(Anchor::Bottom);
    Object& speaker = dialogue.AddChild("Speaker");
    BuildRig(speaker, "tutorial/speaker", "speaker");
    speaker.Add<Animator>("tutorial/speaker");

    Object& bubble = AddImage(dialogue, "Bubble", "ui/bubble", {}, {940, 330}).Owner();
    AddImage(bubble, "Tail", "ui/bubble_tail", {0, 0}).Owner().Anchored(Anchor::Bottom);
    Text& line = AddText(bubble, "Line", Styles::Body, {0, 4}, {850, 270});
    // Anchored to the bubble's lower right corner, 70 units to the left and 10 up, so it follows
    // that corner if the bubble changes size.
    Object& hint = bubble.AddChild("TapHint").Anchored(Anchor::BottomRight).At(-70, 10);
    BuildRig(hint, "tutorial/tap_hint", "hint");
    hint.Add<Animator>("tutorial/tap_hint");

    // The arguments are evaluated before Dialogue is added, so the dialogue's own Animator is
    // already on the object by then.
    dialogue.Add<Dialogue>(Dialogue::Widgets{line, dialogue.Add<Animator>("tutorial/dialogue"), hint});
}

}  // namespace

void BuildTutorial(const MainLayers& layers) {
    BuildHand(layers.Tutorial);
    BuildArrow(layers.Tutorial);
    BuildDialogue(layers.Tutorial);
}

}  // namespace vellmora
