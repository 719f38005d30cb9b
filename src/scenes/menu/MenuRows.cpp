/*
 * Builds the rows of the menu: upgrades, the boost, the video and the offer. A row starts as
 * RowParts with the widgets that all rows have, and small helpers then add a gain line, levels or
 * dimming where the row needs them. The last step moves the collected widgets into an Element on
 * the row's root, so everything must be added before it. Sizes and styles that differ from the
 * common card are corrected in between.
 */
#include "scenes/menu/MenuRows.h"

#include "platform/engine/animation/Animator.h"
#include "scenes/kit/Kit.h"
#include "ui/SkipDrag.h"

namespace vellmora {

namespace {

constexpr float ButtonWidth = 284;
constexpr float Padding = 20;
constexpr float TextLeft = -276;
constexpr float TextWidth = 452;
// Texts are placed by their middle, so the left edge at -276 and the width of 452 give -276 + 226
// = -50.
constexpr float TextX = TextLeft + TextWidth / 2;

constexpr int BoostDots = 5;
constexpr Color DimInk = Color::Hex(0x5d6485);

constexpr TextStyle TitleStyle = Styles::Inked(44).Wrapped().Aligned(Anchor::Left);
constexpr TextStyle GainStyle = Styles::Inked(40).Colored(Palette::MoneyInk).Aligned(Anchor::Left);

// A row while it is being built. Once Widgets has been moved into the Element, only Root and Tile
// may still be used.
struct RowParts {
    Object& Root;
    /// Holds the icon.
    Object& Tile;
    ElementWidgets Widgets;
};

/// What all rows share: a card with an icon, a title and a button.
RowParts AddRow(Object& parent, std::string name, const char* card, Vec2 size, float iconSize,
                float buttonHeight) {
    Object& root = AddBlock(parent, std::move(name), size);
    root.Add<Image>(card);
    Object& tile = root.AddChild("Tile").At(-392, 0).Sized(iconSize, iconSize);
    // Keeps the button's right edge 20 units inside the card. On a card 1000 wide its middle is at
    // (1000 - 284) / 2 - 20 = 338 and its edge at 338 + 142 = 480.
    const BuyButton button =
        AddBuyButton(root, {(size.X - ButtonWidth) / 2 - Padding, 0}, {ButtonWidth, buttonHeight});
    return {root,
            tile,
            {.Icon = AddImage(tile, "Icon", {}, {}, {iconSize, iconSize}),
             .Title = AddText(root, "Title", TitleStyle, {TextX, 28}, {TextWidth, 62}),
             .Button = button.Plate,
             .Price = button.Price,
             .DownloadBar = &button.Spinner}};
}

// Sets the Desc that AddDimming dereferences, so it has to be called first on a row that can be
// dimmed.
void AddGain(RowParts& row, float y) {
    row.Widgets.Desc = &AddText(row.Root, "Desc", GainStyle, {TextX, y}, {TextWidth, 54});
}

/// The count on the icon's corner, the mark for the last level and the hop of a purchase.
void AddLevels(RowParts& row, Vec2 countAt) {
    ElementWidgets& widgets = row.Widgets;
    widgets.CountImage = &AddImage(row.Tile, "Count", "ui/pill_purple", countAt, {100, 58});
    widgets.CountText = &AddText(widgets.CountImage->Owner(), "Level", {.Size = 34}, {0, 3}, {82, 44});
    widgets.DoneMark = &AddImage(widgets.Button.Owner(), "Done", "list_info/row_done", {0, 7});
    // Starts switched off, so that it does not show on a row at rest. It is a child of the tile,
    // which also carries the Animator.
    AddImage(row.Tile, "Sparkle", "ui/sparkle", {-48, 44}, {90, 90}).Owner().SetActive(false);
    widgets.FXAnimator = &row.Tile.Add<Animator>("menu/row");
}

// Needs the card's final sprite and an existing Desc, as it remembers the first and refers to the
// second. The lambda captures the widgets themselves and not the row, because the row is a local
// of the caller and is gone when the lambda runs.
void AddDimming(RowParts& row) {
    Image& card = *row.Root.Get<Image>();
    row.Widgets.Dim = [&card, colored = card.Picture, &tile = row.Tile, &title = row.Widgets.Title,
                       &desc = *row.Widgets.Desc](bool gray) {
        // The grey card keeps its own tinge, and stays in one draw call with the other cards.
        card.Grey = false;
        card.Picture = gray ? FindSprite("ui/card_grey") : colored;
        tile.Find("Icon")->Drawn()->Tint = Color().WithAlpha(gray ? 0.55f : 1);
        // Undimming restores the tints of the two style constants, not whatever was set before. A
        // row that gives its title or gain line another colour would lose it here.
        title.Tint = gray ? DimInk : TitleStyle.Tint;
        desc.Tint = gray ? DimInk : GainStyle.Tint;
    };
}

/// It does not scroll, but a scroll that is begun on it must still not count as a press.
Element& FinishTopRow(RowParts& row) {
    row.Root.Add<SkipDrag>();
    return row.Root.Add<Element>(std::move(row.Widgets), Element::Presses::Immediate);
}

}  // namespace

Object& AddBlock(Object& parent, std::string name, Vec2 size) {
    // With anchor and pivot both at the top, a block's position is the distance between its top
    // edge and its parent's, whatever its height.
    return parent.AddChild(std::move(name)).Anchored(Anchor::Top).Pivoted(Anchor::Top).Sized(size.X, size.Y);
}

BuyButton AddBuyButton(Object& parent, Vec2 at, Vec2 size) {
    // The plate starts without a sprite and gets no Button component here, so the picture has to
    // be set later, as the video row does.
    Image& plate = AddImage(parent, "Button", {}, at, size);
    return {plate, AddText(plate.Owner(), "Price", Styles::Outlined(52), {0, 7}, size - Vec2{40, 44}),
            AddImage(plate.Owner(), "Spinner", "ui/spinner", {0, 7}, {72, 72})};
}

Element& AddUpgradeRow(Object& parent, int index) {
    RowParts row =
        AddRow(parent, "Row" + std::to_string(index), "ui/card", {RowWidth, UpgradeRowHeight}, 148, 144);
    // The tile grows to 164 after AddRow has made the icon at 148, which leaves a rim of 8 units
    // around the icon.
    row.Tile.Sized(164, 164).Add<Image>("ui/tile");
    row.Widgets.Title.Owner().At(TextX, 36).Sized(TextWidth, 88);
    AddGain(row, -42);
    AddLevels(row, {56, -60});
    AddDimming(row);

    row.Widgets.Banknote = &AddImage(row.Root, "Banknote", "list_info/row_banknote", {TextLeft, -48});
    // Pivoted on its left, the note has its left edge at TextLeft, in line with the title, and the
    // scale of 1.25 widens it only to the right.
    Object& banknote = row.Widgets.Banknote->Owner().Pivoted(Anchor::Left);
    banknote.SetScale(1.25f);
    row.Widgets.BanknoteCount = &banknote.AddChild("Worth")
                                     .Stretched({12, 4, 12, 4})
                                     .Add<Text>(Styles::Inked(30).Colored(Palette::MoneyInk));
    return row.Root.Add<Element>(std::move(row.Widgets));
}

Element& AddBoostRow(Object& parent) {
    RowParts row = AddRow(parent, "Boost", "ui/card_gold", {RowWidth, TopRowHeight}, 128, 120);
    // Replaces the whole style: smaller than the common title, and on one line, since it no longer
    // wraps. This row has no gain line and no dimming.
    row.Widgets.Title.SetStyle(Styles::Inked(40).Aligned(Anchor::Left));
    AddLevels(row, {56, -38});
    for (int dot = 0; dot < BoostDots; ++dot) {
        // The five sockets stand 50 apart from -276 + 20 = -256 to -56. They are pushed in that
        // order, so an index in Slider counts from the left.
        const Vec2 at{TextLeft + 20 + 50 * static_cast<float>(dot), -30};
        Object& socket = AddImage(row.Root, "Socket", "list_info/boost_socket", at).Owner();
        row.Widgets.Slider.push_back(&AddImage(socket, "Dot" + std::to_string(dot), "list_info/boost_dot"));
    }
    return FinishTopRow(row);
}

Element& AddVideoRow(Object& parent) {
    RowParts row = AddRow(parent, "Video", "ui/card", {RowWidth, TopRowHeight}, 128, 120);
    row.Widgets.Button.SetSprite("list_info/bar_button_green");
    AddGain(row, -28);
    AddDimming(row);
    return FinishTopRow(row);
}

Element& AddOfferRow(Object& parent) {
    // The card is 36 units narrower than the others, so its left edge lies 18 further in. The tile
    // moves right by 12 to make up for part of that.
    RowParts row = AddRow(parent, "Offer", "ui/card", {RowWidth - 36, 170}, 148, 130);
    row.Tile.Position.X += 12;
    row.Widgets.Title.Owner().At(TextX - 10, 42).Sized(TextWidth - 10, 58);
    AddGain(row, -28);
    row.Widgets.Desc->Owner().At(TextX - 10, -30).Sized(TextWidth - 10, 86);
    // A new style replaces the old one completely, so the left alignment must be repeated.
    // Wrapping is added for the taller box of 86 units.
    row.Widgets.Desc->SetStyle(Styles::Inked(34).Colored(Palette::QuietInk).Wrapped().Aligned(Anchor::Left));
    // Unlike the top rows, this one gets no SkipDrag and keeps the Element's default way of taking
    // presses.
    return row.Root.Add<Element>(std::move(row.Widgets));
}

}  // namespace vellmora
