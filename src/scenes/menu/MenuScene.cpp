/*
 * Builds the object tree of the menu's list and hands its parts to a single ListView on the tree's
 * root. BuildMenu lays the backdrop and the body first, then the scroll view with the offerwall
 * strip and the upgrade rows inside its content, and then the header and the two fixed rows
 * outside it. Vertical places are chained constants measured down from the body's top.
 */
#include "scenes/menu/MenuScene.h"

#include "economy/bars/ResizerFromBanner.h"
#include "economy/menu/CustomScrollRect.h"
#include "economy/menu/ListView.h"
#include "platform/online/AdService.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"
#include "scenes/menu/MenuRows.h"
#include "scenes/menu/ShopLook.h"

namespace vellmora {

namespace {

constexpr float PanelMargin = 16;

// From the top of the body.
constexpr float HeaderTop = MainLayers::TopBarHeight + ListView::BodyY + 6;
constexpr float HeaderHeight = 176;
constexpr float TopRowTop = HeaderTop + HeaderHeight + 10;
// The scroll view starts 10 below the fixed rows, which start 10 below the header, so a new height
// for either moves what lies beneath it.
constexpr float ViewTop = TopRowTop + TopRowHeight + 10;

// Half of a row with its spacing, so two notches of the wheel move the list by one row.
constexpr float WheelUnitsPerNotch = (UpgradeRowHeight + ListView::RowSpacing) / 2;

/// A child as wide as its parent that hangs from the parent's top by its own.
Object& AddHanging(Object& parent, std::string name) {
    // Only the width comes from the parent. The height is left for whoever fills the object.
    Object& object = parent.AddChild(std::move(name)).Pivoted(Anchor::Top);
    object.AnchorMin = Anchor::TopLeft;
    object.AnchorMax = Anchor::TopRight;
    return object;
}

CustomScrollRect& AddScrollView(Object& body) {
    Object& view =
        body.AddChild("View").Stretched({PanelMargin, ViewTop, PanelMargin, MainLayers::BottomBarHeight});
    view.ClipsChildren = true;
    // Moving the centre up by half the banner while taking the whole banner off the height keeps
    // the top edge still: for a banner of 100, the top moves by 50 - 50 = 0 and the bottom rises
    // by 50 + 50 = 100.
    view.Add<ResizerFromBanner>(
        ResizerFromBanner::Change{.Y = AdService::BannerHeight / 2, .Height = -AdService::BannerHeight});
    Object& content = AddHanging(view, "Content");
    auto& scroll =
        view.Add<CustomScrollRect>(CustomScrollRect::Widgets{content, AddHanging(content, "Items")});
    scroll.scrollSence = WheelUnitsPerNotch;
    return scroll;
}

Object& AddOfferwallStrip(Object& content) {
    Object& strip = AddBlock(content, "Offerwalls", {RowWidth, ListView::OfferwallRoom - 24}).At(0, -4);
    strip.Add<Image>("icons/bg_plate_Crystals");
    AddImage(strip, "Icon", "ui/side_offerwall", {-410, 0}, {116, 116});
    AddText(strip, "Invitation", Styles::Inked(36).Wrapped().Aligned(Anchor::Left), {-200, 0}, {270, 130},
            "menu_offerwalls");
    return strip;
}

Button& AddOfferwallButton(Object& strip, std::string name, float x, const std::string& key) {
    // At 256 wide, the centres 78 and 344 that BuildMenu passes leave a gap of 10 between the two
    // buttons.
    const ButtonParts button = AddButton(strip, std::move(name), "green", {x, 0}, {256, 122}, key);
    button.Label.SetStyle(Styles::Outlined(46));
    return button.Button;
}

}  // namespace

void BuildMenu(const MainLayers& layers) {
    Object& menu = layers.Menu.AddChild("Menu").Stretched();
    AddCover(menu, "Backdrop", Color::Hex(0x4f3a9c));
    // The body is stretched, so its size adds to the menu's: it is BodyY taller and raised by
    // BodyY, which keeps its foot on the menu's foot. HeaderTop includes BodyY to make up for
    // this.
    Object& body = menu.AddChild("Body")
                       .Stretched()
                       .Pivoted(Anchor::Top)
                       .Sized(0, ListView::BodyY)
                       .At(0, ListView::BodyY);
    body.AddChild("Panel").Stretched({PanelMargin, HeaderTop + 40, PanelMargin, 0}).Add<Image>("ui/panel");

    CustomScrollRect& scroll = AddScrollView(body);
    // The strip goes into the content beside the items, so it scrolls with the rows.
    Object& offerwalls = AddOfferwallStrip(*scroll.Items().Parent());
    std::vector<Element*> rows;
    rows.reserve(ListView::RowCount);
    for (int index = 0; index < ListView::RowCount; ++index)
        rows.push_back(&AddUpgradeRow(scroll.Items(), index));

    Object& header = AddBlock(body, "Header", {1080 - 2 * PanelMargin, HeaderHeight}).At(0, -HeaderTop);
    Element& boost = AddBoostRow(body);
    Element& video = AddVideoRow(body);
    // Both rows get the same place, so they overlap if they are shown together.
    boost.Owner().Position.Y = video.Owner().Position.Y = -TopRowTop;

    menu.Add<ListView>(ListView::Widgets{
        .Body = body,
        .HeaderImage = header.Add<Image>(),
        .HeaderIcon = AddImage(header, "Icon", {}, {-420, 8}, {136, 136}),
        .Title = AddText(header, "Title", Styles::Title.Aligned(Anchor::Left), {24, 30}, {700, 80}),
        .TitleDesc =
            AddText(header, "Subtitle", Styles::Inked(33).Aligned(Anchor::Left), {20, -36}, {700, 46}),
        .Close = AddIconButton(header, "Close", "red", "ui/close", {442, 6}, 120),
        .DonateItem = boost,
        .WatchVideoItem = video,
        .Scroll = scroll,
        .OfferwallButtonsParent = offerwalls,
        .BalanceOfferwallButton =
            AddOfferwallButton(offerwalls, "BalanceOfferwall", 78, "Suggest.BalanceOfferwall"),
        .PayoutOfferwallButton =
            AddOfferwallButton(offerwalls, "PayoutOfferwall", 344, "Suggest.PayoutOfferwall"),
        .Rows = std::move(rows),
        .Shop = ShopBlockTemplates()});
}

}  // namespace vellmora
