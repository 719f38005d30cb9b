#pragma once

#include <functional>
#include <string>

#include "events/cartoons/AnimationQueueValues.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// The cartoon of a choice event. It plays the queues that its table holds for a key, and calls back once,
/// when the game may go on: when the queues without a loop and the bound states have ended, or, for a key
/// that has neither, when every looping animator has reached its loop. It decides nothing about the event.
class ChoiceEventsVisualBase : public Component {
public:
    using Callback = std::function<void()>;
    /// Gives the animator of the actor with that name.
    using Cast = std::function<Animator&(const std::string&)>;

    /// For `Init`: the event is being opened at this step, afresh or after a restart.
    static constexpr int Opening = -10;

    /// Told of every step that is entered, for scenery that no actor's clip owns.
    std::function<void(int step)> OnStep;

    /// Enters a step: puts its actors on stage and plays `customInitParam`, an answer of `AnimationKey` or
    /// `Opening`.
    void Init(int step, int customInitParam, Callback callback);
    /// The callback may come before this returns, and may play another key.
    void SetEventParameters(int step, int answer, Callback callback);
    /// False before the first `Init`.
    bool IsHavePreAnimation(int step, int answer) const { return _animations.contains({step, answer}); }

    virtual AnimationTable GetAnimationsDictionary() = 0;

protected:
    using Queue = AnimationQueueValues;

    /// Switches the actors on and off as the step needs them.
    virtual void SetStage(int step, bool opening) = 0;

private:
    /// An animator whose latest queue loops.
    struct CoroutinesInfo {
        RoutineHandle Coroutine;
        int Ticket = 0;
        bool InLoop = false;
    };

    void AnimationsQueue(const AnimationQueueValues& value);
    Routine ExecuteAnimationsQueue(AnimationQueueValues value, int ticket);
    bool IsReplaced(const AnimationQueueValues& value, int ticket) const;
    void CheckAnimationCallback();
    void CountFinished(int ticket);
    void CallBack();

    Callback _animationsCallback;
    AnimationTable _animations;
    std::map<const Animator*, CoroutinesInfo> _coroutines;
    int _animationQueuesCount = 0;
    bool _isNoLoopCallback = false;
    /// Queues are numbered as they start; those up to `_lastEarlierTicket` belong to earlier keys.
    int _lastTicket = 0;
    int _lastEarlierTicket = 0;
};

}  // namespace vellmora
