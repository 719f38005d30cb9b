/*
 * Moves an object's parts through the clips of its clip file. Awake or AddState turns clips into
 * poses, OnEnable enters the start state, and each Animate either enters another state or moves
 * the current one on by a frame. The current and requested states are pointers into the list of
 * poses, so that list must not grow once a state has been entered or requested.
 */
#include "platform/engine/animation/Animator.h"

#include <algorithm>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

void Animator::Awake() {
    Assets& library = Engine::Current().Library();
    _set = &library.Clips(_clipFile);
    if (_stage != nullptr) return;
    for (const Clip& clip : _set->Clips) _states.emplace_back(clip, *_set, Owner());

    const auto require = [&](const std::string& state) {
        if (!state.empty() && !HasState(AnimatorId(state)))
            library.ReportMissing("clip " + state + " in " + _clipFile);
    };
    require(_set->StartState);
    for (const Transition& transition : _set->Transitions) {
        require(transition.From);
        require(transition.To);
    }
}

void Animator::AddState(const std::string& clipName) {
    if (HasState(AnimatorId(clipName))) return;
    Assets& library = Engine::Current().Library();
    const ClipSet& set = library.Clips(_clipFile);
    const auto clip = std::ranges::find(set.Clips, clipName, &Clip::Name);
    if (clip == set.Clips.end()) return library.ReportMissing("clip " + clipName + " in " + _clipFile);
    _states.emplace_back(*clip, set, Owner(), _stage);
}

void Animator::OnEnable() {
    // An animator on a stage may not have been given the start state; then nothing plays until a
    // cross-fade or a transition from any state.
    Enter(Find(AnimatorId(_set->StartState)));
}

const Pose* Animator::Find(int state) const {
    for (const Pose& pose : _states) {
        if (AnimatorId(pose.Source().Name) == state) return &pose;
    }
    return nullptr;
}

void Animator::CrossFade(int state) {
    _requested = Find(state);
    if (_requested == nullptr)
        Engine::Current().Library().ReportMissing("clip " + std::to_string(state) + " in " + _clipFile);
}

AnimatorStateInfo Animator::CurrentState() const {
    if (_current == nullptr || !IsLive()) return {};
    return {AnimatorId(_current->Source().Name), _current->Source().Length, 1};
}

// The first due transition in file order wins. A trigger is spent only by a transition that may
// leave the current state, so one set too early waits.
const Pose* Animator::DueTransition() {
    const std::string_view state = _current != nullptr ? std::string_view(_current->Source().Name) : "";
    for (const Transition& transition : _set->Transitions) {
        if (!transition.From.empty() && transition.From != state) continue;
        bool due = _finished;
        if (transition.Condition == Transition::When::Trigger)
            due = _triggers.erase(transition.Parameter) > 0;
        if (transition.Condition == Transition::When::Equals) {
            // A parameter that was never set counts as 0. Without the check on the target, a
            // condition that stays true would restart its state each frame.
            due = transition.To != state && _values[transition.Parameter] == transition.Value;
        }
        if (due) return Find(AnimatorId(transition.To));
    }
    return nullptr;
}

void Animator::Enter(const Pose* state) {
    if (_current != nullptr && _current != state) _current->Clear();
    _current = state;
    _time = 0;
    _finished = false;
    if (_current != nullptr) _current->Show(0);
}

void Animator::Animate() {
    const Pose* next = _requested != nullptr ? std::exchange(_requested, nullptr) : DueTransition();
    if (next != nullptr) return Enter(next);
    if (_current == nullptr) return;

    const Clip& clip = _current->Source();
    if (_finished && !clip.Loops) return;
    const float before = _time;
    _time += Time::DeltaTime();
    PlaySounds(before, _time);
    _finished = _time + Time::RoundingSlack >= clip.Length;
    // With a length of 1, a step from 0.9 to 1.1 plays the sounds before 1.1, wraps to 0.1 and
    // plays those before 0.1.
    if (clip.Loops && _time >= clip.Length) {
        _time = std::fmod(_time, clip.Length);
        PlaySounds(0, _time);
    }
    _current->Show(_finished && !clip.Loops ? clip.Length : _time);
}

void Animator::PlaySounds(float from, float to) const {
    if (!OnSound) return;
    for (const Clip::Sound& sound : _current->Source().Sounds) {
        // Half open, so a sound on the border between two frames plays once.
        if (sound.Time >= from && sound.Time < to) OnSound(sound.Name);
    }
}

}  // namespace vellmora
