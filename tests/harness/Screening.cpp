/*
 * Puts one cartoon on a canvas of an otherwise empty scene and plays its steps by key, noting the
 * sounds and callbacks that follow. Enter, Retry or Play starts a key, and RunToCallback then runs
 * the phone until the cartoon reports back.
 */
#include "harness/Screening.h"

#include "platform/engine/Time.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/World.h"

namespace vellmora {

namespace {

constexpr double SettlingSeconds = 3;
constexpr double Patience = 15;

}  // namespace

Screening::Screening(Phone& phone, const std::string& prefabName) : _phone(phone) {
    phone.StartScene([](World& /*world*/) {});
    Object& canvas = Engine::Current().Scene().AddCanvas("Screening");
    Object* root = Engine::Current().Instantiate("EventPrefabs/" + prefabName, canvas);
    if (root == nullptr) throw std::runtime_error("There is no cartoon " + prefabName);
    _scene = root->Get<ChoiceEventsVisualBase>();
    // The handlers hold this object, so it must stay where it is while the cartoon lives.
    for (Animator* animator : root->GetInChildren<Animator>())
        animator->OnSound = [this](const std::string& sound) { Sounds.push_back(sound); };
}

void Screening::Enter(int step) {
    if (step > 1) return _scene->Init(step, AnimationKey::Entry, Listen());
    // The first step has a lead-in: the opening is shown for a second with nobody listening, and
    // only then does the intro or the entry play.
    _scene->Init(1, ChoiceEventsVisualBase::Opening, {});
    _phone.Wait(1);
    Play(1, _scene->IsHavePreAnimation(1, AnimationKey::Intro) ? AnimationKey::Intro : AnimationKey::Entry);
}

void Screening::Retry(int step) {
    const bool rests = _scene->GetAnimationsDictionary().contains({step, AnimationKey::Resting});
    _scene->Init(step, rests ? AnimationKey::Resting : AnimationKey::Entry, {});
    _phone.Wait(SettlingSeconds);
}

void Screening::Play(int step, int answer) {
    _scene->SetEventParameters(step, answer, Listen());
}

std::optional<double> Screening::RunToCallback() {
    const double start = Time::SinceStart();
    // Returns about 0 when the callback has already come.
    if (!_phone.RunUntil([this] { return Callbacks > 0; }, Patience)) return std::nullopt;
    return Time::SinceStart() - start;
}

ChoiceEventsVisualBase::Callback Screening::Listen() {
    // Cleared before the key starts, since the argument is evaluated before the call. A callback
    // made at once is therefore counted.
    Sounds.clear();
    Callbacks = 0;
    return [this] { ++Callbacks; };
}

}  // namespace vellmora
