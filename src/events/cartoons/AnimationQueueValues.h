#pragma once

#include <compare>
#include <map>
#include <vector>

#include "platform/engine/animation/AnimatorId.h"

namespace vellmora {

class Animator;

/// What a scene plays: a step, from 1, and one of its four answers or one of the constants.
struct AnimationKey {
    /// The way into the step, then its resting loop. For step 1, what shows while the event opens.
    static constexpr int Entry = 0;
    /// Step 1 only, before the first question.
    static constexpr int Intro = -1;
    /// The resting loop alone, for a step that is shown again.
    static constexpr int Resting = -2;

    int Step = 0;
    int Answer = 0;

    auto operator<=>(const AnimationKey&) const = default;
};

/// A clip as the tables name it.
struct AnimationState {
    constexpr AnimationState(const char* name) : Name(name), Id(AnimatorId(name)) {}

    const char* Name;
    int Id;
};

/// How one animator's queue tells another's that its moment has come.
struct AnimationBridge {
    bool IsActive = false;

    void Reset() { IsActive = false; }
};

/// The states that one animator plays for one key.
struct AnimationQueueValues {
    AnimationQueueValues(vellmora::Animator& animator, std::vector<AnimationState> animations);

    AnimationQueueValues SetLoop(int start);
    AnimationQueueValues SetActive();
    AnimationQueueValues SetUnactive();
    AnimationQueueValues SetCheckStartNewClip();
    /// Sets the bridge whenever this queue starts the state.
    AnimationQueueValues SetBridgeTrigger(AnimationBridge& brigde, AnimationState trigger);
    /// Breaks off when the bridge is set, and plays the states after the delay. Set the loop first.
    AnimationQueueValues BindTo(AnimationBridge& brigde, float delay, bool resetLoop,
                                std::vector<AnimationState> animations);

    bool Loops() const { return LoopStart >= 0; }
    bool IsBound() const { return Bridge != nullptr && BridgeDelay >= 0; }

    vellmora::Animator* Animator;
    /// Switches the animator's object off at the end.
    bool Unactive = false;
    /// Switches it on at the start.
    bool Active = false;
    /// After the bound states, goes on at the loop's start and not where it broke off.
    bool ResetLoop = false;
    /// Measures a clip only once the animator has left the state before it.
    bool CheckStartNewClip = false;
    std::vector<AnimationState> Animations;
    std::vector<AnimationState> BindAnimations;
    int LoopStart = -1;
    int Trigger = 0;
    AnimationBridge* Bridge = nullptr;
    float BridgeDelay = -1;
};

/// In the order in which they start.
using AnimationQueueContainer = std::vector<AnimationQueueValues>;
using AnimationTable = std::map<AnimationKey, AnimationQueueContainer>;

}  // namespace vellmora
