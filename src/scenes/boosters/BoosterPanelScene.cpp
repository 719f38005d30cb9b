/*
 * Builds the column of booster buttons that hangs below the top bar at the left edge. Slots are
 * placed by row number: the boosters that can be counted and timed come first, and the free one
 * takes the row after them. `BoosterPanel` is added last, since it takes the finished elements and
 * the free booster.
 */
#include "economy/boosters/BoosterPanel.h"
#include "economy/boosters/BoosterSprite.h"
#include "economy/boosters/FreeBooster.h"
#include "platform/engine/animation/Animator.h"
#include "scenes/boosters/BoostersScene.h"
#include "scenes/kit/CountBadge.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"

namespace vellmora {

namespace {

constexpr float Tile = 164;
// Leaves 204 - 164 = 40 between two tiles, which the timer pill needs, as it hangs below its tile.
constexpr float Pitch = 204;
constexpr float ColumnX = 104;

// The half row gives the slot's centre: row 0 lies at -102 and row 4 at -918.
Object& AddSlot(Object& panel, std::string name, int row) {
    const float y = -Pitch * (static_cast<float>(row) + 0.5f);
    return panel.AddChild(std::move(name)).At(ColumnX, y).Sized(Tile, Tile);
}

// The button and the animator belong to the slot, while the picture, the badge and the timer hang
// from the tile inside it.
BoosterPanel::BoosterElement AddBooster(Object& panel, BoosterType type, int row) {
    Object& slot = AddSlot(panel, std::string(NameOf(type)), row);
    Object& tile = AddImage(slot, "Tile", "ui/button_cream", {}, {Tile, Tile}).Owner();
    AddImage(tile, "Icon", "", {0, 8}, {122, 122}).Picture = BoosterSprite(type);
    // Centred at -80 and 58 high, it ends at -109, which is 27 below the tile. The next tile
    // begins at -122, so 13 remain between them.
    Object& timer = AddImage(tile, "Timer", "ui/pill_green", {0, -Tile / 2 + 2}, {Tile + 16, 58}).Owner();
    return {.Type = type,
            .BoosterButton = slot.Add<Button>(),
            .BoosterCount = AddCountBadge(tile, "Badge", "ui/pill_pink", {64, 62}, {68, 60},
                                          Styles::Outlined(36), {0, 2}, {58, 48}),
            .BoosterTimer = AddText(timer, "Time", Styles::Outlined(34), {0, 2}, {Tile, 48}),
            .BoosterAnimator = slot.Add<Animator>("boosters/button")};
}

FreeBooster& AddFreeBooster(Object& panel, int row) {
    Object& slot = AddSlot(panel, "Free", row);
    // Made first, to lie behind the dial, and switched off until something shows it.
    Image& glow = AddImage(slot, "Glow", "ui/rays", {}, {300, 300});
    glow.Tint = Palette::Gold;
    glow.Owner().SetActive(false);
    Object& dial = AddImage(slot, "Dial", "ui/dial").Owner();
    Image& ring = AddImage(dial, "Progress", "ui/ring", {}, {148, 148});
    // Filled around the circle, so that the ring can show progress as an arc.
    ring.Fill = FillMethod::Radial;
    ring.Tint = Palette::Green;
    Image& gift = AddImage(dial, "Gift", "ui/gift", {0, 2}, {88, 88});
    Image& video = AddImage(slot, "Video", "ui/video", {62, -54}, {80, 80});
    // `Grayable` holds plain pointers to images that belong to the slot's children, so those must
    // live as long as the view.
    FreeBoosterView::Widgets widgets{.FreeBoosterButton = slot.Add<Button>(),
                                     .FreeProgress = ring,
                                     .FreeBoosterAnimator = slot.Add<Animator>("boosters/free"),
                                     .FreeAdIcon = video.Owner(),
                                     .LoadBar = AddSpinner(slot, {62, 56}, 72),
                                     .Grayable = {&ring, &gift, &video}};
    return slot.Add<FreeBooster>(FreeBoosterView(std::move(widgets)));
}

}  // namespace

void BuildBoosterPanel(const MainLayers& layers) {
    Object& panel =
        layers.Hud.AddChild("Boosters").Anchored(Anchor::TopLeft).At(0, -MainLayers::TopBarHeight - 10);
    std::vector<BoosterPanel::BoosterElement> boosters;
    int row = 0;
    // The order here is the order on screen, from top to bottom. `row` ends at 4, which puts the
    // free booster right below, and a type added to the list pushes it down by itself.
    for (const BoosterType type :
         {BoosterType::Jackpot, BoosterType::Moneygun, BoosterType::Stocks, BoosterType::Safe}) {
        boosters.push_back(AddBooster(panel, type, row++));
    }
    FreeBooster& freeBooster = AddFreeBooster(panel, row);
    panel.Add<BoosterPanel>(std::move(boosters), freeBooster);
}

}  // namespace vellmora
