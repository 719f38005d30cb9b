/*
 * Declares scenes that supply the stage and the clip table, and leave playing, counting and
 * calling back to the base class. The base asks for the table at the first Init and keeps it, and
 * calls SetStage in each Init before the clips start. The scenes do not own their actors: the
 * constructor binds the references through the cast and the table stores the animators' addresses,
 * so the actors must outlive the scene.
 */
#pragma once

// The six cartoons. Each knows its actors, who is on stage in a step, and its table of clips.

#include "events/cartoons/ChoiceEventsVisualBase.h"

namespace vellmora {

// Has clips for step 1 only, so it suits an event of a single step.
class ChoiceEventsElectionsElectionsCandidatesErections final : public ChoiceEventsVisualBase {
public:
    explicit ChoiceEventsElectionsElectionsCandidatesErections(const Cast& cast);
    AnimationTable GetAnimationsDictionary() override;

private:
    void SetStage(int step, bool opening) override;

    Animator& _pelkin;
};

class ChoiceEventsBitchBeach final : public ChoiceEventsVisualBase {
public:
    explicit ChoiceEventsBitchBeach(const Cast& cast);
    AnimationTable GetAnimationsDictionary() override;

private:
    void SetStage(int step, bool opening) override;

    Animator& _pelkin;
};

class ChoiceEventsColdEmptySpace final : public ChoiceEventsVisualBase {
public:
    explicit ChoiceEventsColdEmptySpace(const Cast& cast);
    AnimationTable GetAnimationsDictionary() override;

private:
    void SetStage(int step, bool opening) override;

    Animator& _backGround;
    Animator& _pelkin;
    Animator& _alien;
};

class ChoiceEventsFireWall final : public ChoiceEventsVisualBase {
public:
    explicit ChoiceEventsFireWall(const Cast& cast);
    AnimationTable GetAnimationsDictionary() override;

private:
    void SetStage(int step, bool opening) override;

    Animator& _pelkin;
    Animator& _concrete;
};

class ChoiceEventsHorrorPrison final : public ChoiceEventsVisualBase {
public:
    explicit ChoiceEventsHorrorPrison(const Cast& cast);
    AnimationTable GetAnimationsDictionary() override;

private:
    void SetStage(int step, bool opening) override;

    Animator& _pelkin;
    Animator& _thug;
    Animator& _cop;
};

class ChoiceEventsJungleIsMassive final : public ChoiceEventsVisualBase {
public:
    explicit ChoiceEventsJungleIsMassive(const Cast& cast);
    AnimationTable GetAnimationsDictionary() override;

private:
    void SetStage(int step, bool opening) override;

    Animator& _pelkin;
    Animator& _snake;
    Animator& _snake2;
    Animator& _fireplace;
    Animator& _cat;
    Animator& _monkey;
    Animator& _bear;
    Animator& _eagle;
    Animator& _pizzaDrone;
    // A member, because queues store a bridge's address and share its flag: it has to live as long
    // as the table that the base keeps.
    AnimationBridge _bridge1;
};

}  // namespace vellmora
