/*
 * Builds the prestige window with its points, its hint and one row per upgrade, and an icon in the
 * right column. Each row gets its own element component, and the controller receives pointers to
 * those elements along with the window, the close button and the icon. BuildPrestige ties these
 * together while it fills the controller's widgets, so much of the window is created inside that
 * one expression.
 */
#include "core/gamedata/Enums.h"
#include "economy/prestige/ControllerPrestigeWindow.h"
#include "economy/prestige/UIPrestigeElement.h"
#include "economy/prestige/UIPrestigeIcon.h"
#include "platform/base/Strings.h"
#include "platform/engine/animation/Animator.h"
#include "scenes/kit/SideIcon.h"
#include "scenes/main/MainLayers.h"
#include "scenes/stage/StageScene.h"

namespace vellmora {

namespace {

// Returns the icon's root, so that the controller gets the whole icon and not only its button.
Object& AddIcon(Object& column) {
    const SideIconParts parts = AddSideIcon(column, "PrestigeIcon", "ui/star");
    Object& sign = AddImage(parts.Root, "Sign", "ui/alert", {-68, 66}, {72, 72}).Owner();
    parts.Root.Add<UIPrestigeIcon>(UIPrestigeIcon::Widgets{parts.Button, sign, parts.Label});
    return parts.Root;
}

UIPrestigeElement* AddTrack(Object& window, PrestigeItemType type, float y) {
    // The lower-case name completes both the sprite and the title's key: Income gives
    // "icons/prestige_upgrade_income" and "Prestige.bonusincome". Renaming an enum value therefore
    // means renaming the sprite and the text too.
    const std::string name = ToLower(NameOf(type));
    Image& card = AddImage(window, std::string(NameOf(type)), "ui/card", {0, y}, {860, 236});
    Object& row = card.Owner();
    Object& tile = AddImage(row, "Tile", "ui/tile", {-322, 0}, {176, 176}).Owner();
    AddImage(tile, "Icon", "icons/prestige_upgrade_" + name, {}, {150, 150});
    Object& badge = AddImage(tile, "Badge", "ui/pill_purple", {44, -76}, {116, 60}).Owner();
    Text& count = AddText(badge, "Level", Styles::Outlined(34), {0, 2}, {100, 48});

    AddText(row, "Title", Styles::Inked(46).Aligned(Anchor::Left), {-22, 58}, {376, 64},
            "Prestige.bonus" + name);
    Text& description =
        AddText(row, "Description", Styles::Note.Colored(Palette::MoneyInk).Aligned(Anchor::TopLeft),
                {-22, -36}, {376, 112});
    Image& button = AddImage(row, "Buy", "ui/button_blue", {292, 0}, {236, 136});
    Text& cost = AddText(button.Owner(), "Cost", Styles::Outlined(48), {0, 7}, {200, 90});
    // The plate, not a separate button part, is passed as the buy button. The returned pointer
    // refers to the component on the row, so it must not be used after the row is gone.
    return &row.Add<UIPrestigeElement>(type,
                                       UIPrestigeElement::Widgets{card, button, count, cost, description,
                                                                  row.Add<Animator>("stage/prestige_row")});
}

}  // namespace

void BuildPrestige(const MainLayers& layers) {
    Object& window = AddWindow(layers.Windows, "PrestigeWindow", {940, 980}, "Prestige.title").Root;
    Object& purse = AddImage(window, "Purse", "ui/bar", {0, 310}, {440, 130}).Owner();
    Text& points = AddText(purse, "Points", Styles::Outlined(68), {0, 6}, {380, 100});
    AddText(window, "Hint", Styles::Note, {0, 176}, {820, 110}, "Prestige.hint");
    // Designated initializers run in the order written, so the close button and the two rows are
    // added after the hint. The rows lie 268 apart, from -22 to -290, and the cards are 236 high,
    // which leaves a gap of 32.
    layers.Controllers.AddChild("PrestigeController")
        .Add<ControllerPrestigeWindow>(
            ControllerPrestigeWindow::Widgets{.Window = window,
                                              .Close = AddCloseButton(window),
                                              .CurrentCount = points,
                                              .Elements = {AddTrack(window, PrestigeItemType::Income, -22),
                                                           AddTrack(window, PrestigeItemType::Booster, -290)},
                                              .Icon = AddIcon(layers.RightColumn)});
}

}  // namespace vellmora
