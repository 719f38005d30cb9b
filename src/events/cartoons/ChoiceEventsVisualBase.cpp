#include "events/cartoons/ChoiceEventsVisualBase.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"
#include "ui/Utils.h"

namespace vellmora {

namespace {

/// What is left of a state that began in the frame before. Nothing, on an animator that is switched off.
float SecondsLeft(const Animator& animator) {
    const AnimatorStateInfo state = animator.CurrentState();
    return state.Speed > 0 ? state.Length / state.Speed - Time::DeltaTime() : 0;
}

}  // namespace

void ChoiceEventsVisualBase::Init(int step, int customInitParam, Callback callback) {
    if (_animations.empty()) _animations = GetAnimationsDictionary();
    const bool opening = customInitParam == Opening;
    SetStage(step, opening);
    if (OnStep) OnStep(step);
    SetEventParameters(step, opening ? AnimationKey::Entry : customInitParam, std::move(callback));
}

void ChoiceEventsVisualBase::SetEventParameters(int step, int answer, Callback callback) {
    _animationsCallback = std::move(callback);
    _isNoLoopCallback = false;
    _animationQueuesCount = 0;
    _lastEarlierTicket = _lastTicket;

    const auto found = _animations.find({step, answer});
    if (found == _animations.end()) {
        _animationsCallback = nullptr;
        return Log::Failure("In step " + std::to_string(step) + ", answer " + std::to_string(answer) +
                            " missing AnimationQueue value!");
    }
    for (const AnimationQueueValues& value : found->second) {
        if (!value.Loops() || value.Bridge != nullptr) _isNoLoopCallback = true;
        AnimationsQueue(value);
    }
}

void ChoiceEventsVisualBase::AnimationsQueue(const AnimationQueueValues& value) {
    const int ticket = ++_lastTicket;
    const auto earlier = _coroutines.find(value.Animator);
    const bool replaces = earlier != _coroutines.end();
    if (replaces) earlier->second.Coroutine.Stop();
    if (value.Loops()) {
        _coroutines[value.Animator].Ticket = ticket;
    } else {
        _coroutines.erase(value.Animator);
    }
    if (!value.Loops() || value.IsBound()) ++_animationQueuesCount;

    const RoutineHandle routine = StartRoutine(ExecuteAnimationsQueue(value, ticket));
    if (!value.Loops() || IsReplaced(value, ticket)) return;
    CoroutinesInfo& entry = _coroutines.at(value.Animator);
    entry.Coroutine = routine;
    if (replaces) entry.InLoop = false;
}

Routine ChoiceEventsVisualBase::ExecuteAnimationsQueue(AnimationQueueValues value, int ticket) {
    Animator& animator = *value.Animator;
    const std::vector<AnimationState>& own = value.Animations;
    bool useBridge = false;
    const auto released = [&] { return !useBridge && value.IsBound() && value.Bridge->IsActive; };

    // A queue without states of its own waits in the wings.
    bool waited = false;
    if (own.empty() && value.IsBound()) {
        while (!released()) co_await NextFrame();
        co_await WaitSeconds(value.BridgeDelay);
        waited = true;
    }
    if (value.Active) Utils::SetActiveSafe(animator, true);

    int i = waited ? -1 : 0;
    // The next bound state, while those are being played.
    int bound = -1;
    bool first = true;
    while (i < std::ssize(own)) {
        if (value.Loops() && i >= value.LoopStart) {
            _coroutines.at(&animator).InLoop = true;
            CheckAnimationCallback();
            if (IsReplaced(value, ticket)) co_return;
        }
        if (value.Bridge != nullptr && !value.IsBound() && own[i].Id == value.Trigger)
            value.Bridge->IsActive = true;
        if (std::exchange(waited, false) || released()) {
            useBridge = true;
            bound = 0;
            if (!own.empty()) animator.CrossFade(own[std::max(value.LoopStart, 0)].Id);
            if (!own.empty() && value.BridgeDelay > 0) co_await WaitSeconds(value.BridgeDelay);
        }

        const int state = bound >= 0 ? value.BindAnimations[bound++].Id : own[i].Id;
        const bool lastBound = bound == std::ssize(value.BindAnimations);
        if (lastBound) {
            if (value.ResetLoop) i = value.LoopStart - 1;
            value.Bridge->Reset();
            bound = -1;
        }
        const int before = animator.CurrentState().ShortNameHash;
        animator.CrossFade(state);
        // A key that is set late in a frame shows only after the next frame's routines have run.
        co_await WaitWhile([&animator] { return animator.IsChangingState(); });
        // A resumed event plays its entry twice, so the first state may be the one that is showing already.
        const bool replayed = std::exchange(first, false) && before == state;
        while (value.CheckStartNewClip && !replayed && animator.CurrentState().ShortNameHash == before)
            co_await NextFrame();

        float length = SecondsLeft(animator);
        while (length > Time::DeltaTime() && !released()) {
            length -= Time::DeltaTime();
            co_await NextFrame();
        }
        const bool abandoned = length > Time::DeltaTime();
        if (abandoned || bound >= 0) continue;

        if (lastBound) CountFinished(ticket);
        if (IsReplaced(value, ticket)) co_return;
        i = value.Loops() && i + 1 == std::ssize(own) ? value.LoopStart : i + 1;
    }

    if (value.Unactive) Utils::SetActiveSafe(animator, false);
    if (!useBridge) CountFinished(ticket);
}

/// A callback may give the animator a new queue from within the old one, which must then move it no more.
bool ChoiceEventsVisualBase::IsReplaced(const AnimationQueueValues& value, int ticket) const {
    if (!value.Loops()) return false;
    const auto entry = _coroutines.find(value.Animator);
    return entry == _coroutines.end() || entry->second.Ticket != ticket;
}

void ChoiceEventsVisualBase::CheckAnimationCallback() {
    const auto inLoop = [](const auto& entry) { return entry.second.InLoop; };
    if (!_isNoLoopCallback && std::ranges::all_of(_coroutines, inLoop)) CallBack();
}

void ChoiceEventsVisualBase::CountFinished(int ticket) {
    // The tail of an earlier key must not cut the current one short.
    if (ticket > _lastEarlierTicket && --_animationQueuesCount == 0) CallBack();
}

void ChoiceEventsVisualBase::CallBack() {
    if (const Callback callback = std::exchange(_animationsCallback, nullptr)) callback();
}

}  // namespace vellmora
