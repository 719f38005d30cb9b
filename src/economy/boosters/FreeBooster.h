#pragma once

#include "ads/video/VideoRequest.h"
#include "core/reactive/ConnectionCollector.h"
#include "core/routines/Coroutines.h"
#include "economy/boosters/FreeBoosterView.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// The prize that fills up with play time. The first is had for a tap and every later one for a video; one
/// that is left waiting is offered doubled.
class FreeBooster final : public Component {
public:
    explicit FreeBooster(FreeBoosterView view) : _view(std::move(view)) {}

    /// Stops it, or starts it over from the saved progress.
    void Enable(bool state);
    /// The player's tap.
    void Take();
    /// Goes back to the main state.
    void AnswerDoubleOffer(bool accepted);

private:
    void Start() override;
    Routine Run();
    void AskForVideo();

    FreeBoosterView _view;
    RoutineHandle _freeBoosterCoroutine;
    Coro _bannerTimerCoro;
    VideoRequest _video;
    bool _isFull = false;
    bool _takeBooster = false;
    bool _doubleBooster = false;
    ConnectionCollector _connections;
};

}  // namespace vellmora
