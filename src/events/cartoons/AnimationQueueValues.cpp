/*
 * Builds the description of one animator's queue through chained calls. Each call changes the
 * object and returns a copy of it, so in Queue(...).SetLoop(1).SetActive() only the last result
 * carries both settings.
 */
#include "events/cartoons/AnimationQueueValues.h"

namespace vellmora {

AnimationQueueValues::AnimationQueueValues(vellmora::Animator& animator,
                                           std::vector<AnimationState> animations)
    : Animator(&animator), Animations(std::move(animations)) {}

AnimationQueueValues AnimationQueueValues::SetLoop(int start) {
    LoopStart = start;
    return *this;
}

AnimationQueueValues AnimationQueueValues::SetActive() {
    Active = true;
    return *this;
}

AnimationQueueValues AnimationQueueValues::SetUnactive() {
    Unactive = true;
    return *this;
}

AnimationQueueValues AnimationQueueValues::SetCheckStartNewClip() {
    CheckStartNewClip = true;
    return *this;
}

// BridgeDelay stays at -1, so IsBound() is false: this queue sets the bridge and never waits for
// it.
AnimationQueueValues AnimationQueueValues::SetBridgeTrigger(AnimationBridge& brigde, AnimationState trigger) {
    Bridge = &brigde;
    Trigger = trigger.Id;
    return *this;
}

AnimationQueueValues AnimationQueueValues::BindTo(AnimationBridge& brigde, float delay, bool resetLoop,
                                                  std::vector<AnimationState> animations) {
    Bridge = &brigde;
    BridgeDelay = delay;
    // A reset resumes from LoopStart - 1, which without a loop would be -2, hence the check.
    ResetLoop = resetLoop && Loops();
    BindAnimations = std::move(animations);
    return *this;
}

}  // namespace vellmora
