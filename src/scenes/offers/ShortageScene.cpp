/*
 * Builds two windows for a player who runs short: a suggestion with a purchase card and two
 * offerwall buttons, and a smaller offer of crystals. The suggestion's component sits on its own
 * panel. The crystals view sits on a root that holds both its dimming cover and its panel, and is
 * passed to a controller on the controllers layer.
 */
#include "ads/offers/shortage/ControllerAddCrystals.h"
#include "ads/offers/shortage/SuggestInAppWindow.h"
#include "ads/offers/shortage/UIAddCrystals.h"
#include "scenes/main/MainLayers.h"
#include "scenes/offers/OfferParts.h"

namespace vellmora {

namespace {

void AddSuggestion(Object& layer) {
    // Opened without a title key, since the title goes to the window's component as its header.
    const WindowParts window = AddWindow(layer, "Suggest", {900, 960});
    Object& card = AddImage(window.Root, "Card", "ui/card_gold", {0, 135}, {790, 460}).Owner();
    // Centred where the icon goes later, at -205. The rays are 360 across and the icon 290, so
    // they show around its edge.
    AddRays(card, {-205, 0}, 360);
    const ButtonParts offerwall = AddButton(window.Root, "BalanceOfferwall", "green", {-205, -335},
                                            {380, 150}, "Suggest.BalanceOfferwall", "ui/side_offerwall");
    const ButtonParts otherOfferwall = AddButton(window.Root, "PayoutOfferwall", "green", {205, -335},
                                                 {380, 150}, "Suggest.PayoutOfferwall", "ui/gift");
    AddText(window.Root, "Hint", Styles::Note, {0, -180}, {780, 100}, "Suggest.Offerwalls");
    // Only drawn as a button: the whole card takes the tap.
    Image& plate = AddImage(card, "Buy", "list_info/bar_button_premium", {180, -115}, {360, 140});

    // The parts are made in the order written, as braces run from left to right. The cost and the
    // spinner are both children of the plate at the same point, so they overlap if both are on.
    window.Root.Add<SuggestInAppWindow>(SuggestInAppWindow::Widgets{
        .Window = window.Root,
        .Header = window.Title,
        .CloseBtn = AddCloseButton(window.Root),
        .Container = card.Add<Button>(),
        .Icon = AddImage(card, "Icon", {}, {-205, 0}, {290, 290}),
        .Title = AddText(card, "Name", Styles::Inked(56), {180, 135}, {370, 80}),
        .Reward = AddText(card, "Reward", Styles::Inked(66).Colored(Palette::MoneyInk), {180, 35}, {370, 90}),
        .BuyButton = plate,
        .Cost = AddText(plate.Owner(), "Cost", Styles::ButtonLabel, {0, 7}, {310, 90}),
        .DownloadBar = AddSpinner(plate.Owner(), {0, 7}, 86),
        .BalanceOfferwallBtn = offerwall.Button,
        .PayoutOfferwallBtn = otherOfferwall.Button});
}

UIAddCrystals& AddCrystalsOffer(Object& layer) {
    // Stretched over the layer so that the cover inside it can reach the edges. The cover is added
    // before the panel and so lies behind it.
    Object& root = layer.AddChild("AddCrystals").Stretched();
    Object& tint = AddCover(root, "Dim", Palette::Night).Owner();
    Object& window = AddWindow(root, "Panel", {820, 860}, "need_more_crystal").Root;
    AddRays(window, {0, 150}, 420);
    const ButtonParts buy = AddButton(window, "Buy", "gold", {0, -295}, {480, 150});
    // The view gets the cover and the panel separately. The spinner is centred on the picture at
    // 150 and made after it, so here it waits over the picture and not over the button, as it does
    // in the suggestion.
    return root.Add<UIAddCrystals>(UIAddCrystals::Widgets{
        .TintImage = tint,
        .MainWindow = window,
        .CloseButton = AddCloseButton(window),
        .BuyButton = buy.Button,
        .Picture = AddImage(window, "Picture", {}, {0, 150}, {300, 300}),
        .CountText = AddText(window, "Description", Styles::Body, {0, -120}, {700, 160}),
        .CostText = buy.Label,
        .DownloadBar = AddSpinner(window, {0, 150})});
}

}  // namespace

void BuildShortageWindows(const MainLayers& layers) {
    AddSuggestion(layers.Windows);
    // The view is built while the argument is evaluated, so it is complete before the controller
    // is made.
    layers.Controllers.Add<ControllerAddCrystals>(AddCrystalsOffer(layers.Windows));
}

}  // namespace vellmora
