/*
 * Plays small clips written in the test on a rig of one body and an arm, and checks movement,
 * sounds, state changes and malformed input. Play swaps the text in as the clip resource before it
 * builds the rig, because the Animator loads it by name.
 */
#include "EngineFixture.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorId.h"
#include "platform/engine/animation/Rig.h"

namespace vellmora {

namespace {

class Animation : public EngineFixture {
protected:
    Animator& Play(const std::string& clips) {
        Resources.Replaced["clips/test.clip"] = "rig puppet\n  body at 10 0\n    arm\n" + clips;
        Object& puppet = Canvas->AddChild("Puppet");
        BuildRig(puppet, "test", "puppet");
        return puppet.Add<Animator>("test");
    }
    float BodyX() const { return Canvas->Find("body")->Position.X; }
};

TEST_F(Animation, MovesAddUpAndSoundsComeOnce) {
    Animator& animator = Play(
        "move step who far\n  0~1 $who x +=$far linear\n  0.5 sound tap\n"
        "clip walk 2\n  0 do step body 100\n  1 do step body 50\nstart walk\n");
    animator.OnSound = [this](const std::string& name) { Story += name + " "; };
    Wait(3);
    // The body rests at 10, and the two steps add 100 and 50 to that. Each step also sounds its
    // tap once.
    EXPECT_FLOAT_EQ(BodyX(), 160);
    EXPECT_EQ(Story, "tap tap ");
}

TEST_F(Animation, AChangeOfStateShowsAfterTheNextUpdate) {
    Animator& animator = Play(
        "clip idle 1 loop\nclip jump 0.5\n  0 body x 99\n"
        "start idle\ngo * jump on Click\ngo jump idle after\n");
    Frame();
    animator.SetTrigger(AnimatorId("Click"));
    EXPECT_EQ(animator.CurrentState().ShortNameHash, AnimatorId("idle"));
    Frame();
    EXPECT_EQ(animator.CurrentState().Length, 0.5f);
    EXPECT_EQ(BodyX(), 99);
    Wait(1);
    // The jump has ended and idle does not move the body, so it is back at its rest position.
    EXPECT_EQ(BodyX(), 10);
    animator.Owner().SetActive(false);
    EXPECT_EQ(animator.CurrentState().Length, 0);
}

TEST_F(Animation, AMalformedFileIsADefectAndNoCrash) {
    Play("clip broken 1\n  0 body wobble 3\n");
    Wait(0.2);
    // Taking the list out also empties it, so the expected defect does not stay behind.
    EXPECT_FALSE(std::exchange(Defects, {}).empty());
}

}  // namespace

}  // namespace vellmora
