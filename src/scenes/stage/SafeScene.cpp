/*
 * Builds the safe's icon in the right column and the window in which its money is collected. The
 * icon has a controller of its own, while the window's controller sits on a separate object in the
 * controllers layer and reaches the window through references. The two are not linked here. The
 * banknotes, buttons and texts are created first and then handed over as widgets.
 */
#include "economy/safe/SafeController.h"
#include "economy/safe/SafeIconController.h"
#include "platform/engine/animation/Animator.h"
#include "scenes/kit/SideIcon.h"
#include "scenes/main/MainLayers.h"
#include "scenes/stage/StageScene.h"

namespace vellmora {

namespace {

void BuildIcon(Object& column) {
    const SideIconParts parts = AddSideIcon(column, "SafeIcon", "safe/body");
    Object& safe = parts.Icon.Owner();
    // Takes the size of the safe's body, so that the fill lies exactly over it. It is created
    // without a sprite.
    Image& money = AddImage(safe, "Fill", {}, {}, safe.Size);
    // Starts invisible, and it is not among the controller's widgets.
    AddImage(parts.Root, "Bolt", "effects/bolt", {-66, 60}, {76, 76}).Owner().Alpha = 0;
    parts.Root.Add<SafeIconController>(SafeIconController::Widgets{
        parts.Button, money, parts.Label, parts.Root.Add<Animator>("stage/safe_icon")});
}

// The images come back from left to right, so an index in the vector is also a position in the
// row.
std::vector<Image*> AddBanknotes(Object& row) {
    constexpr float Distance = 35;
    // The note with this index lands at x = 0. With a count of 5 it would be 2 and the notes would
    // stand at -70, -35, 0, 35 and 70. An even count would sit half a step left of the centre.
    constexpr int Middle = SafeController::BanknoteCount / 2;
    std::vector<Image*> banknotes;
    banknotes.reserve(SafeController::BanknoteCount);
    // The notes are 48 wide but only 35 apart, so neighbours overlap by 13. They start without a
    // sprite, and the full and empty ones go to the controller separately.
    for (int i = 0; i < SafeController::BanknoteCount; ++i)
        banknotes.push_back(
            &AddImage(row, "Banknote", {}, {Distance * static_cast<float>(i - Middle), 0}, {48, 100}));
    return banknotes;
}

void BuildWindow(const MainLayers& layers) {
    Object& window = AddWindow(layers.Windows, "SafeWindow", {880, 1110}, "Safe.Title").Root;
    Object& top = window.AddChild("Contents").Anchored(Anchor::Top);
    AddRays(top, {0, -290}, 460);
    AddImage(top, "Picture", "icons/metal_safe", {0, -290}, {370, 370});
    Object& row = AddImage(top, "Banknotes", "ui/well", {0, -566}, {740, 140}).Owner();
    Text& info = AddText(top, "Info", Styles::Inked(50).Colored(Palette::MoneyInk), {0, -686}, {760, 70});

    // The buttons hang from the window's bottom and the contents from its top, so a new window
    // height changes only the space between them.
    Object& bottom = window.AddChild("Buttons").Anchored(Anchor::Bottom);
    const ButtonParts bigger = AddButton(bottom, "Double", "green", {0, 288}, {600, 144}, {}, "ui/video");
    const ButtonParts grab = AddButton(bottom, "Grab", "blue", {0, 124}, {600, 144});
    // AddBanknotes, AddCloseButton and AddSpinner run while the widgets are filled, in the order
    // written. The spinner becomes a child of the upper button, at 356, which is beyond that
    // button's half width of 300.
    layers.Controllers.AddChild("SafeController")
        .Add<SafeController>(SafeController::Widgets{.Window = window,
                                                     .Banknotes = AddBanknotes(row),
                                                     .FullSprite = FindSprite("safe/banknote_full"),
                                                     .VoidSprite = FindSprite("safe/banknote_empty"),
                                                     .InfoText = info,
                                                     .BiggerButton = bigger.Button,
                                                     .BiggerPlate = bigger.Plate,
                                                     .BiggerText = bigger.Label,
                                                     .GrabButton = grab.Button,
                                                     .GrabText = grab.Label,
                                                     .CloseButton = AddCloseButton(window),
                                                     .DownloadBar = AddSpinner(bigger.Root, {356, 4}, 84)});
}

}  // namespace

void BuildSafe(const MainLayers& layers) {
    BuildIcon(layers.RightColumn);
    BuildWindow(layers);
}

}  // namespace vellmora
