/*
 * Builds the purse bar at the top and the four tabs at the bottom, then adds the component that
 * drives the right column. The builders create plain objects first and afterwards hand references
 * to them to a controller on the same bar, so the controllers need no lookup by name. BuildBars is
 * the entry point and needs the Bars and RightColumn layers to exist already.
 */
#include "economy/bars/BottomBlockController.h"
#include "economy/bars/ResizerFromBanner.h"
#include "economy/bars/TopBlockController.h"
#include "economy/bars/UIRightIconsPanel.h"
#include "platform/engine/animation/Animator.h"
#include "platform/online/AdService.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"
#include "scenes/stage/StageScene.h"

namespace vellmora {

namespace {

void BuildTopBar(Object& bars) {
    Object& top = bars.AddChild("TopBar").Anchored(Anchor::Top);

    Object& purse = AddImage(top, "Purse", "ui/bar", {0, -112}, {784, 152}).Owner();
    AddImage(purse, "Coin", "ui/coin", {-304, 5}, {124, 124});
    Text& money = AddText(purse, "Money", Styles::Outlined(92), {44, 6}, {570, 120});

    Object& income = AddImage(top, "Income", "ui/pill_cream", {0, -238}, {384, 82}).Owner();
    Text& speed = AddText(income, "Speed", Styles::Inked(44).Colored(Palette::MoneyInk), {0, 4}, {340, 60});

    Object& gems = AddImage(top, "Gems", "ui/pill_purple", {-366, -238}, {256, 82}).Owner();
    AddImage(gems, "Icon", "ui/crystal", {-108, 2}, {104, 104});
    Text& crystals = AddText(gems, "Crystals", Styles::Outlined(44), {28, 4}, {164, 60});

    Button& options = AddIconButton(top, "Options", "blue", "ui/gear", {464, -112});

    Object& stocks = top.AddChild("StocksBadge").At(284, -246);
    AddImage(stocks, "Badge", "effects/stocks_badge", {}, {124, 124});
    top.Add<TopBlockController>(TopBlockController::Widgets{money, speed, crystals, options,
                                                            stocks.Add<Animator>("stage/stocks_badge")});
}

BottomBlockController::Tab AddTab(Object& bar, int place, std::string name, const std::string& id) {
    // Centres four tabs around the middle, 264 apart: places 0 to 3 land at -396, -132, 132 and
    // 396. A fifth tab would need a new 1.5, which is half of the highest place.
    const float x = (static_cast<float>(place) - 1.5f) * 264;
    Image& plate = AddImage(bar, std::move(name), "ui/button_purple", {x, -6}, {252, 176});
    Object& tab = plate.Owner();
    Image& highlight = AddImage(tab, "Highlight", "ui/button_gold", {0, 12}, {258, 202});
    // The id picks both the sprite, such as "ui/tab_safe", and the label's key, "tab.safe", so
    // both must exist for each tab.
    Object& icon =
        AddImage(tab, "Icon", "ui/tab_" + id, {0, -16}, {122, 122}).Owner().Pivoted(Anchor::Bottom);
    AddText(tab, "Label", Styles::Outlined(40), {0, -40}, {224, 56}, "tab." + id);
    return {plate, highlight, icon};
}

void BuildBottomBar(Object& bars) {
    constexpr float Height = MainLayers::BottomBarHeight;
    Object& dock = bars.AddChild("Dock").Anchored(Anchor::Bottom);
    // The resizer sits on the dock and not on the bar, so whatever it changes by the banner's
    // height applies to the bar as a child.
    dock.Add<ResizerFromBanner>(ResizerFromBanner::Change{.Y = AdService::BannerHeight});
    Object& bar = dock.AddChild("BottomBar").Pivoted(Anchor::Bottom).Sized(1080, Height);
    AddCover(bar, "Edge", Palette::Ink);
    // Starts 8 units below the bar's top, which leaves a strip of the edge colour showing there.
    AddCover(bar, "Face", Palette::DeepPurple).Owner().Stretched({.Top = 8});
    // The braces evaluate the tabs from left to right, so the order of children, places and vector
    // entries agrees.
    bar.Add<BottomBlockController>(
        std::vector{AddTab(bar, 0, "Business", "business"), AddTab(bar, 1, "Safe", "safe"),
                    AddTab(bar, 2, "Buildings", "buildings"), AddTab(bar, 3, "Shop", "shop")});
}

}  // namespace

void BuildBars(const MainLayers& layers) {
    BuildTopBar(layers.Bars);
    BuildBottomBar(layers.Bars);
    layers.RightColumn.Add<UIRightIconsPanel>();
}

}  // namespace vellmora
