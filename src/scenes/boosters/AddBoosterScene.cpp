/*
 * Builds the window that sells a booster: its icon over a ring of rays, how many come with it, a
 * description and a button whose label is the price. The title, the texts and the icon go to
 * `AddBoosterWindow`, which fills them in.
 */
#include "economy/boosters/AddBoosterWindow.h"
#include "scenes/boosters/BoostersScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"

namespace vellmora {

void BuildAddBoosterWindow(const MainLayers& layers) {
    const WindowParts window = AddWindow(layers.Windows, "AddBooster", {840, 880});
    Object& root = window.Root;
    AddRays(root, {0, 110}, 500);
    Image& icon = AddImage(root, "Icon", "", {0, 120}, {300, 300});
    // Added after the icon, to lie above it. It spans 80 to 320 across while the icon ends at 150,
    // so the number overlaps the icon's lower right part and runs on beyond it.
    Text& count = AddText(root, "Count", Styles::Outlined(120).Colored(Palette::Gold), {200, 10}, {240, 150});
    Text& description = AddText(root, "Description", Styles::Inked(54).Wrapped(), {0, -135}, {720, 110});
    const ButtonParts buy = AddButton(root, "Buy", "blue", {0, -300}, {440, 150});
    buy.Label.SetStyle(Styles::Outlined(68));
    root.Add<AddBoosterWindow>(AddBoosterWindow::Widgets{.Window = root,
                                                         .Title = window.Title,
                                                         .Icon = icon,
                                                         .Count = count,
                                                         .Description = description,
                                                         .Cost = buy.Label,
                                                         .BuyPlate = buy.Plate,
                                                         .Buy = buy.Button,
                                                         .Close = AddCloseButton(root)});
}

}  // namespace vellmora
