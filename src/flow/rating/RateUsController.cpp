/*
 * Runs the rating dialog, from choosing stars to the store page. A click on a star refills the row
 * and unlocks OK; OK records the rating and opens the page, and every way out ends in Leave, which
 * closes the frame and returns to the main state. Rate does not read how many stars are filled.
 */
#include "flow/rating/RateUsController.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "platform/device/Devices.h"
#include "platform/device/System.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "ui/Clicks.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

constexpr const char* AppPage = "market://details?id=com.quarnix.vellmora";

}  // namespace

RateUsController::RateUsController(Widgets widgets)
    : _widgets(std::move(widgets)), _frame(_widgets.Window, {.CloseSeconds = 0.4f, .TintAlpha = 0}) {
    for (int index = 0; Button * star : _widgets.Stars) {
        // The index is captured by value, so each star keeps its own position while the loop
        // counter moves on.
        star->Clicked.Add([this, index] { SetFillStars(index); });
        ++index;
    }
    OnClickWithSound(_widgets.Ok, [this] { Rate(); });
    OnClickWithSound(_widgets.Close, [this] { Leave(); });
}

Routine RateUsController::Show() {
    // Clears the choice of an earlier showing, which also locks OK again.
    SetFillStars(-1);
    return _frame.Open([this] {
        Sounder::PlayButtonSound();
        Leave();
    });
}

void RateUsController::SetFillStars(int fillTo) {
    for (int index = 0; Button * star : _widgets.Stars) {
        // Indexes up to and including fillTo are filled: 2 fills three stars, and -1 fills none
        // and leaves OK locked.
        star->Owner().Get<Image>()->SetSprite(index++ <= fillTo ? "ui/rate_star_fill" : "ui/rate_star_empty");
    }
    _widgets.Ok.Interactable = fillTo >= 0;
    _widgets.OkPlate.Grey = !_widgets.Ok.Interactable;
}

void RateUsController::Rate() {
    DbValue<bool>& rated = TheData().RateUsSave;
    rated.SetValue(true);
    // The save is forced before the page opens, because the system may end the app once it is in
    // the background.
    rated.ForceSetSave();
    Device().System.OpenUrl(AppPage);
    Leave();
}

void RateUsController::Leave() {
    Hide();
    TheFsm().ReturnToMain();
}

}  // namespace vellmora
