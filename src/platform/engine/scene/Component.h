#pragma once

#include <cstdint>

#include "platform/base/Lifetime.h"
#include "platform/engine/routines/Wait.h"

namespace vellmora {

class Object;

/// Behaviour attached to a scene object with `Object::Add`. It knows its owner from `Awake` on.
///
/// The components of a scene all wake, switched on or not, before any starts; one added later wakes at once.
class Component : public Mortal {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *_owner; }

    /// Its object and all above it are switched on.
    bool IsLive() const;
    /// Live, and not held back because the app is paused.
    bool IsRunning() const;

    /// Runs the routine up to its first wait. It ends when this component's object is switched off or
    /// destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDestroy() {}

    // A component that does not override a step drops out of it at the first call, so that the thousands of
    // images and texts cost nothing per frame. Overrides must not call these.
    virtual void Update() { _needsStep[FrameStep::Updates] = false; }
    virtual void Animate() { _needsStep[FrameStep::Animation] = false; }
    virtual void LateUpdate() { _needsStep[FrameStep::LateUpdates] = false; }

    // The app's notices, given to live components.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class World;

    enum FrameStep : std::uint8_t { Updates, Animation, LateUpdates, StepCount };

    void FollowOwner();

    Object* _owner = nullptr;
    bool _awake = false;
    bool _enabled = false;
    bool _hostsRoutines = false;
    bool _needsStep[StepCount] = {true, true, true};
};

/// Base of a component that a scene has one of. `Instance` is null while there is none.
template <class T>
class SceneSingleton : public Component {
public:
    static inline T* Instance = nullptr;

    ~SceneSingleton() override {
        if (_registered == Instance) Instance = nullptr;
    }

private:
    friend class Object;
    // Only T itself derives from SceneSingleton<T>, so that Instance always has T's type.
    friend T;
    SceneSingleton() = default;

    void RegisterInstance(T& self) { Instance = _registered = &self; }

    T* _registered = nullptr;
};

}  // namespace vellmora
