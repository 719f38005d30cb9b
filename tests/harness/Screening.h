#pragma once

#include <optional>

#include "events/cartoons/ChoiceEventsVisualBase.h"
#include "harness/Phone.h"

namespace vellmora {

/// A choice event's cartoon on an empty screen, driven as the event's controller drives it.
class Screening {
public:
    Screening(Phone& phone, const std::string& prefabName);

    /// Every sound that a clip has asked for since the last key began.
    std::vector<std::string> Sounds;
    /// How often the last key has called back.
    int Callbacks = 0;

    ChoiceEventsVisualBase& Scene() const { return *_scene; }

    /// Starts the way into a step: the intro, or the entry as it follows the step before.
    void Enter(int step);
    /// Shows a step as after a retry, and lets it settle.
    void Retry(int step);
    void Play(int step, int answer);
    /// The seconds until the callback; none when it does not come.
    std::optional<double> RunToCallback();

private:
    ChoiceEventsVisualBase::Callback Listen();

    Phone& _phone;
    ChoiceEventsVisualBase* _scene = nullptr;
};

}  // namespace vellmora
