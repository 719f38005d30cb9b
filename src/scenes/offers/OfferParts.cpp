/*
 * Makes two small pieces shared by the offer windows, a countdown pill and a waiting cover for
 * buttons.
 */
#include "scenes/offers/OfferParts.h"

namespace vellmora {

Text& AddOfferTimer(Object& parent, Vec2 at) {
    Object& pill = AddImage(parent, "Timer", "ui/pill_purple", at, {380, 84}).Owner();
    AddImage(pill, "Clock", "ui/clock", {-170, 6}, {108, 108});
    return AddText(pill, "Time", Styles::Outlined(48), {26, 3}, {270, 64});
}

Object& AddButtonSpinner(const ButtonParts& button) {
    // Stretching fits the cover to a button of any size.
    Image& cover = button.Root.AddChild("Waiting").Stretched().Add<Image>("ui/button_grey");
    AddSpinner(cover.Owner(), {0, 7}, 90);
    return cover.Owner();
}

}  // namespace vellmora
