#pragma once

#include <memory>

#include "core/reactive/ConnectionCollector.h"
#include "core/routines/Coroutines.h"

namespace vellmora {

class State;
using StatePtr = std::shared_ptr<State>;

/// What a transition tells a state beyond what it was constructed with.
struct EntryArgs {
    /// The state is entered again, and its window is still open.
    bool Back = false;
    bool Force = false;
    double Money = 0;
};

/// A screen or modal window of the game. Always owned by a `StatePtr`.
class State : public std::enable_shared_from_this<State> {
public:
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    /// While true, no ad offers itself.
    virtual bool BlockingAds() const { return false; }
    /// The routine keeps its state alive.
    virtual Routine OnEnter(EntryArgs args);
    /// Every frame, while the state is current.
    virtual void Tick() {}
    /// Takes the state's screen away.
    virtual void Hide(bool force);
    /// Whether windows return to this state.
    virtual bool IsMain() const { return false; }

    /// Makes the target current and starts its entry routine, having stopped the one that this state started
    /// last. It hides nothing: whoever leaves a window closes it first.
    void GoTo(StatePtr target, EntryArgs args = {});
    template <std::derived_from<State> T, class... Args>
    void GoTo(Args&&... constructorArgs) {
        GoTo(std::make_shared<T>(std::forward<Args>(constructorArgs)...));
    }

    template <class T>
    bool Is() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }
    /// Of its class.
    std::string Name() const;

protected:
    /// Emptied by `Hide`.
    ConnectionCollector Collector;

private:
    Coro _currentEnter;
};

}  // namespace vellmora
