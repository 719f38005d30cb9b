/*
 * Builds the invitation, then gives `ChoiceEventsController` the stage, the fade and the screens
 * it works with.
 */
#include "scenes/events/EventsScene.h"

#include "events/ChoiceEventsController.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"

namespace vellmora {

void BuildChoiceEvents(const MainLayers& layers) {
    BuildEventInvitation(layers);
    // The list is evaluated in order, so the cartoon's stage enters the event layer first and the
    // screens lie above it.
    layers.Controllers.Add<ChoiceEventsController>(ChoiceEventsController::Widgets{
        .Stage = layers.Event.AddChild("Cartoon").Stretched(),
        .BlackScreen = AddCover(layers.Overlay, "EventFade", Color::Hex(0)).Owner(),
        .Intro = BuildEventIntro(layers.Event),
        .Question = BuildEventQuestion(layers.Event),
        .Victory = BuildEventVictory(layers.Event),
        .Fail = BuildEventFail(layers.Event),
        .Message = BuildEventMessage(layers),
        .AddCrystals = BuildEventAddCrystals(layers)});
}

}  // namespace vellmora
