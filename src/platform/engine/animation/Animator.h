#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/engine/animation/AnimatorId.h"
#include "platform/engine/animation/Pose.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

struct AnimatorStateInfo {
    int ShortNameHash = 0;
    float Length = 0;
    float Speed = 0;
};

/// Plays the clips of a clip file on the parts below its object; add it once they are all there. Every clip
/// is a state and begins from the parts' rest. Switching the object on starts over; parameters keep their
/// values.
class Animator final : public Component {
public:
    explicit Animator(std::string clipFile) : _clipFile(std::move(clipFile)) {}
    /// For one of several actors who share a clip file. It has only the states that it is given, and its
    /// clips may also name the parts of the stage that are not below it.
    Animator(std::string clipFile, Object& stage) : _clipFile(std::move(clipFile)), _stage(&stage) {}

    /// Before anything on the stage has moved.
    void AddState(const std::string& clipName);

    /// Told the name of each sound that a clip reaches.
    std::function<void(const std::string&)> OnSound;

    // States and parameters go by `AnimatorId` of their names. Changes show after the animator's next update.
    void SetTrigger(int parameter) { _triggers.insert(parameter); }
    void SetBool(int parameter, bool value) { _values[parameter] = value ? 1 : 0; }
    void SetInteger(int parameter, int value) { _values[parameter] = value; }
    void CrossFade(int state);

    bool HasState(int state) const { return Find(state) != nullptr; }
    /// A cross-fade is waiting for the next update.
    bool IsChangingState() const { return _requested != nullptr && IsLive(); }
    /// All zero while the object is switched off.
    AnimatorStateInfo CurrentState() const;

private:
    void Awake() override;
    void OnEnable() override;
    void Animate() override;

    const Pose* Find(int state) const;
    const Pose* DueTransition();
    void Enter(const Pose* state);
    void PlaySounds(float from, float to) const;

    std::string _clipFile;
    Object* _stage = nullptr;
    const ClipSet* _set = nullptr;
    std::vector<Pose> _states;
    const Pose* _current = nullptr;
    const Pose* _requested = nullptr;
    float _time = 0;
    bool _finished = false;
    std::set<int> _triggers;
    std::map<int, int> _values;
};

}  // namespace vellmora
