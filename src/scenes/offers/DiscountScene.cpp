/*
 * Builds three discount windows under one parent object, along with side icons for the starter
 * pack and the crystals. Each panel has a fixed size and its own contents, while Furnish adds the
 * parts that all three share and places them by the panel's height. One component on the parent
 * receives the three panels, and another on the controllers layer receives the icons.
 */
#include "ads/offers/discounts/DiscountIconController.h"
#include "ads/offers/discounts/UIDiscountWindows.h"
#include "scenes/kit/SideIcon.h"
#include "scenes/main/MainLayers.h"
#include "scenes/offers/OfferParts.h"

namespace vellmora {

namespace {

using WindowBase = UIDiscountWindows::WindowBase;
using PrestigeWindow = UIDiscountWindows::PrestigeWindow;

constexpr float PanelWidth = 900;

/// The picture at the top, the countdown at the foot, and the room between them for the offer.
WindowBase Furnish(Object& panel, std::string_view picture, const ButtonParts& action) {
    // Places are measured from the panel's centre, so half the height is its top edge. For the
    // starter panel of 1080 this gives 540: the picture is centred at 240 and the timer at -536,
    // where the pill straddles the lower edge.
    const float top = panel.Size.Y / 2;
    AddImage(panel, "Picture", picture, {0, top - 300});
    return {.Root = panel,
            .CloseButton = AddCloseButton(panel),
            .ActionButton = action.Button,
            .ActionButtonImage = action.Plate,
            .ActionButtonText = action.Label,
            .TimerText = AddOfferTimer(panel, {0, -top + 4})};
}

Text& AddContentTile(Object& panel, const std::string& name, std::string_view picture, float place) {
    // The place counts tiles from the middle. A pitch of 162 for tiles 152 wide leaves gaps of 10,
    // and places -2 to 2 put the centres at -324 to 324, which fits the panel's 900.
    Object& tile = AddImage(panel, name, "ui/card_gold", {place * 162, -10}, {152, 190}).Owner();
    AddImage(tile, "Icon", picture, {0, 28}, {116, 110});
    return AddText(tile, "Count", Styles::Inked(48), {0, -56}, {132, 58});
}

UIDiscountWindows::StarterWindow AddStarterPanel(Object& window) {
    Object& panel = AddWindow(window, "StarterPack", {PanelWidth, 1080}, "Offer.StarterPack_Title").Root;
    // The tiles sit 10 below this centre, so on the panel they reach from 15 down to -175 and stay
    // clear of the description, whose top is at -183.
    Object& contents = panel.AddChild("Contents").At(0, -70);
    AddText(panel, "Description", Styles::Note, {0, -228}, {780, 90}, "Offer.StarterPack_Info");
    // Made without a text key, as the label is handed to the window through Furnish. The button is
    // kept in a variable because the spinner below needs it too.
    const ButtonParts buy = AddButton(panel, "Buy", "gold", {0, -370}, {480, 150});
    return {.Base = Furnish(panel, "offers/starter_pack", buy),
            .CrystalsCountText = AddContentTile(contents, "Crystals", "ui/crystal", -2),
            .BoosterCountTexts = {&AddContentTile(contents, "Jackpot", "boosters/booster_icon_jackpot", -1),
                                  &AddContentTile(contents, "Moneygun", "boosters/booster_icon_moneygun", 0),
                                  &AddContentTile(contents, "Stocks", "boosters/booster_icon_stocks", 1),
                                  &AddContentTile(contents, "Safe", "boosters/booster_icon_safe", 2)},
            .DownloadBar = AddButtonSpinner(buy)};
}

// The button has a fixed caption and no spinner, so the shared parts are all that this window
// needs.
WindowBase AddX3Panel(Object& window) {
    Object& panel = AddWindow(window, "CrystalsX3", {PanelWidth, 960}, "Offer.X3_Title").Root;
    AddText(panel, "Description", Styles::Body, {0, -130}, {780, 170}, "Offer.X3_Info");
    return Furnish(
        panel, "offers/crystals_x3",
        AddButton(panel, "ToShop", "gold", {0, -310}, {520, 150}, "Offer.X3_Button", "ui/tab_shop"));
}

PrestigeWindow::Bar AddVideoBar(Object& panel, int videos, Vec2 at, float width) {
    PrestigeWindow::Bar bar{.Root = panel.AddChild("Bars" + std::to_string(videos)).At(at.X, at.Y)};
    // Each segment takes an equal share of the width and gives up 8 of it as a gap. With a width
    // of 370, two videos give a pitch of 185 and segments 177 wide.
    const float pitch = width / static_cast<float>(videos);
    for (int video = 0; video < videos; ++video) {
        // The half step finds the middle of a share, and taking off half the width centres the bar
        // on its root: two videos land at -92.5 and 92.5, three at about -123.3, 0 and 123.3.
        const float x = (static_cast<float>(video) + 0.5f) * pitch - width / 2;
        bar.Segments.push_back(
            &AddProgressBar(bar.Root, "Segment" + std::to_string(video), {x, 0}, {pitch - 8, 44}).Owner());
    }
    return bar;
}

PrestigeWindow AddPrestigePanel(Object& window) {
    Object& panel = AddWindow(window, "PrestigeOffer", {PanelWidth, 1120}, "prestige_pack").Root;
    AddText(panel, "Description", Styles::Body, {0, -165}, {780, 130}, "Offer.Prestige_Info");
    // This button goes to the window as a separate action with its own spinner. The one passed to
    // Furnish is the purchase on the right, so swapping them would swap what the shared action
    // button refers to. The two bars for two and three videos are both placed just above this
    // button, in the same spot, so they overlap if both are on.
    const ButtonParts video = AddButton(panel, "Video", "green", {-205, -390}, {380, 150}, {}, "ui/video");
    return {.Base = Furnish(panel, "offers/prestige_offer",
                            AddButton(panel, "Buy", "gold", {205, -390}, {380, 150})),
            .RewardText =
                AddText(panel, "Reward", Styles::Outlined(96).Colored(Palette::Pink), {0, -25}, {700, 120}),
            .AdButton = video.Button,
            .AdButtonText = video.Label,
            .LoadBar = AddButtonSpinner(video),
            .Bars = {AddVideoBar(panel, 2, {-205, -282}, 370), AddVideoBar(panel, 3, {-205, -282}, 370)}};
}

DiscountIconController::Icon AddOfferIcon(Object& column, std::string name, std::string_view sprite) {
    // The icon's parts are passed on by position, so their order must match the fields of Icon.
    const SideIconParts icon = AddSideIcon(column, std::move(name), sprite);
    return {icon.Root, icon.Button, icon.Label};
}

}  // namespace

void BuildDiscounts(const MainLayers& layers) {
    Object& window = layers.Windows.AddChild("Discount");
    // The panels are built inside the braces, which run from left to right, so they exist before
    // the component that receives them.
    window.Add<UIDiscountWindows>(UIDiscountWindows::Widgets{window, AddStarterPanel(window),
                                                             AddX3Panel(window), AddPrestigePanel(window)});
    layers.Controllers.Add<DiscountIconController>(DiscountIconController::Widgets{
        AddOfferIcon(layers.RightColumn, "StarterPackIcon", "ui/side_starter_pack"),
        AddOfferIcon(layers.RightColumn, "CrystalsX3Icon", "ui/side_crystals_x3")});
}

}  // namespace vellmora
