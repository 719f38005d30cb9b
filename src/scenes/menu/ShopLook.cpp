/*
 * Supplies the look of the shop's blocks as a set of builder functions, each of which hangs a new
 * block from the parent it is given. The rows of cells share one template that spaces the cells
 * and calls a fill function for each, and both fill functions start from the same card and then
 * add their own details.
 */
#include "scenes/menu/ShopLook.h"

#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuRows.h"

namespace vellmora {

namespace {

constexpr float TitleHeight = 130;
constexpr float CellHeight = 416;
constexpr float CellGap = 12;
constexpr float SectionPadding = 18;

UIShopTitleSeparator& AddTitle(Object& parent) {
    Object& block = AddBlock(parent, "Section", {RowWidth, TitleHeight});
    // Made in its own statement before the title, because the order of call arguments is not fixed
    // and the title has to lie over the backing.
    Image& backing = AddBlock(block, "Backing", block.Size).Add<Image>();
    return block.Add<UIShopTitleSeparator>(
        AddText(block, "Title", Styles::Title, {0, -4}, {RowWidth - 80, 90}), backing);
}

/// An upright card: the name, the picture, and the button at the foot.
ElementWidgets AddCard(Object& cell, float iconSize, float iconY) {
    const float width = cell.Size.X;
    cell.Add<Image>("ui/card");
    // The centre is at 74 - 208 = -134, so a button 120 high ends 14 above the card's foot.
    const BuyButton button = AddBuyButton(cell, {0, 74 - CellHeight / 2}, {width - 24, 120});
    return {.Icon = AddImage(cell, "Icon", {}, {0, iconY}, {iconSize, iconSize}),
            .Title = AddText(cell, "Title", Styles::Inked(38), {0, CellHeight / 2 - 38}, {width - 24, 50}),
            .Button = button.Plate,
            .Price = button.Price,
            .DownloadBar = &button.Spinner};
}

/// Crystals or cash, with the amount on a band across the picture's foot.
Element& FillPackCell(Object& cell) {
    ElementWidgets widgets = AddCard(cell, 180, 60);
    widgets.CountImage = &AddImage(cell, "Amount", {}, {0, -38}, {cell.Size.X - 24, 62});
    // A child of the band, so the text moves and hides with it.
    widgets.Desc =
        &AddText(widgets.CountImage->Owner(), "Desc", {.Size = 40}, {0, 3}, {cell.Size.X - 48, 50});
    widgets.X3 = &AddImage(cell, "X3", "ui/x3_badge", {cell.Size.X / 2 - 50, 96}, {96, 96});
    return cell.Add<Element>(std::move(widgets));
}

Element& FillBoosterCell(Object& cell) {
    ElementWidgets widgets = AddCard(cell, 144, 76);
    widgets.CountImage = &AddImage(cell, "Count", "ui/pill_purple", {62, 30}, {80, 56});
    widgets.CountText = &AddText(widgets.CountImage->Owner(), "Amount", {.Size = 34}, {0, 3}, {64, 44});
    widgets.Desc = &AddText(cell, "Desc", Styles::Inked(32).Colored(Palette::QuietInk).Wrapped(), {0, -36},
                            {cell.Size.X - 20, 78});
    return cell.Add<Element>(std::move(widgets));
}

template <std::size_t Count>
UIShopRow<Count>& AddCellRow(Object& parent, float height, Element& (*fill)(Object& cell)) {
    // Count cells have one gap fewer than their number, so one gap is added before dividing. For
    // four cells the step is (988 - 36 + 12) / 4 = 241 and a cell is 229 wide.
    constexpr float Step = (RowWidth - 2 * SectionPadding + CellGap) / Count;
    Object& block = AddBlock(parent, "Cells", {RowWidth, height});
    std::array<Element*, Count> cells{};
    for (std::size_t index = 0; index < Count; ++index) {
        // Centres the row on zero: four cells stand at -361.5, -120.5, 120.5 and 361.5, so the
        // outer edges reach 476, which is 18 inside the row's half width of 494.
        const float x = Step * (static_cast<float>(index) - (Count - 1) / 2.0f);
        cells[index] = &fill(AddBlock(block, "Cell", {Step - CellGap, CellHeight}).At(x, 6));
    }
    return block.Add<UIShopRow<Count>>(cells);
}

}  // namespace

ShopTemplates ShopBlockTemplates() {
    // The lambdas spell out a reference as their result, since a plain lambda would deduce a value
    // and drop the reference.
    return {.TitleSeparator = AddTitle,
            .ThreeInRow = [](Object& parent) -> auto& { return AddCellRow<3>(parent, 440, FillPackCell); },
            .FourInRow = [](Object& parent) -> auto& { return AddCellRow<4>(parent, 445, FillBoosterCell); },
            .Offer = AddOfferRow};
}

}  // namespace vellmora
