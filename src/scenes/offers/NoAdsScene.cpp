/*
 * Builds the offer to remove ads and the thanks that follows a purchase, with one view for both
 * panels and one for the side icon. Both views sit on the controllers layer and are then given to
 * the controller that links them, so they have to be made before it.
 */
#include "ads/offers/no_ads/ControllerAdOffWindow.h"
#include "ads/offers/no_ads/UIAdOffIcon.h"
#include "ads/offers/no_ads/UIAdOffWindow.h"
#include "scenes/kit/SideIcon.h"
#include "scenes/main/MainLayers.h"
#include "scenes/offers/OfferParts.h"

namespace vellmora {

namespace {

UIAdOffWindow::Widgets AddNoAdsWindows(Object& layer) {
    Object& offer = AddWindow(layer, "NoAds", {900, 1040}, "Adoff.Offer_Title").Root;
    AddImage(offer, "Picture", "offers/no_ads", {0, 220});
    Object& badge = AddImage(offer, "Sale", "ui/sale_badge", {270, 110}, {210, 210}).Owner();
    // The rotation is set on the badge's object, so the label added below tilts with it.
    badge.Rotation = -12;
    // A literal value instead of a text key, so the same characters appear in every language.
    AddText(badge, "Label", Styles::Outlined(56), {}, {160, 80}).SetValue("-50%");
    AddText(offer, "Description", Styles::Body, {0, -85}, {780, 140}, "removeads_descr");
    Text& oldPrice =
        AddText(offer, "OldPrice", Styles::Inked(54).Colored(Palette::QuietInk), {0, -220}, {500, 70});
    const ButtonParts buy = AddButton(offer, "Buy", "gold", {0, -350}, {480, 150});
    Text& timer = AddOfferTimer(offer, {0, -516});
    // This pill has the same centre and height as the timer's and takes its place when the offer
    // has no countdown. With both on, it would cover the timer. At -516 on a panel whose foot is
    // at -520, either one straddles the lower edge.
    Object& once = AddImage(offer, "Once", "ui/pill_purple", {0, -516}, {620, 84}).Owner();
    AddText(once, "Label", Styles::Outlined(42), {0, 3}, {560, 60}, "Adoff.Offer_Once");

    Object& thanks = AddWindow(layer, "NoAdsThanks", {880, 900}, "Adoff.Thanks_Title").Root;
    // Added before the picture so that the rays lie behind it.
    AddRays(thanks, {0, 160}, 440);
    AddImage(thanks, "Picture", "pelkin/portrait", {0, 160}, {380, 380});
    AddText(thanks, "Description", Styles::Body, {0, -135}, {760, 170}, "Adoff.Thanks_Info");
    const ButtonParts ok = AddButton(thanks, "Ok", "blue", {0, -325}, {400, 140});
    ok.Label.SetValue("OK");

    // The timer is the text inside the pill, so its owner's parent is the pill itself. Switching
    // that off hides the clock and the time together, and another layer inside AddOfferTimer would
    // break this step.
    return {.MainWindow = offer,
            .Close = AddCloseButton(offer),
            .Buy = buy.Button,
            .RealCost = buy.Label,
            .FakeCost = oldPrice,
            .BlockWithTimer = *timer.Owner().Parent(),
            .Timer = timer,
            .BlockWithoutTimer = once,
            .ThanksWindow = thanks,
            .PopupOK = ok.Button};
}

}  // namespace

void BuildNoAdsOffer(const MainLayers& layers) {
    // Both views work while their objects are off: the icon's countdown during a choice event, the window's
    // purchase between its two panels.
    const SideIconParts parts = AddSideIcon(layers.RightColumn, "NoAdsIcon", "ui/side_no_ads");
    auto& icon =
        layers.Controllers.Add<UIAdOffIcon>(UIAdOffIcon::Widgets{parts.Root, parts.Button, parts.Label});
    auto& window = layers.Controllers.Add<UIAdOffWindow>(AddNoAdsWindows(layers.Windows));
    layers.Controllers.Add<ControllerAdOffWindow>(icon, window);
}

}  // namespace vellmora
