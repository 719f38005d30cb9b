/*
 * Puts the x3 and x2 booster offers into the layer of windows. Both start from one frame, a titled
 * window with a picture, and add their own buttons below it. The component that runs an offer is
 * added last, because it is handed the finished widgets.
 */
#include "ads/boosters/BoosterX3Window.h"
#include "ads/boosters/UIDoubleBoostersWindow.h"
#include "scenes/ads/AdsScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"

namespace vellmora {

namespace {

constexpr float ButtonY = -375;

Object& AddOfferWindow(Object& parent, std::string name, const std::string& titleKey,
                       std::string_view picture) {
    Object& window = AddWindow(parent, std::move(name), {900, 1000}, titleKey).Root;
    AddImage(window, "Picture", picture, {0, 180}, {520, 440});
    return window;
}

// Without a key the text is left to the component that is given it, as in the x3 offer. The x2
// offer names its key, so nobody needs the returned text there.
Text& AddDescription(Object& window, const std::string& key = {}) {
    return AddText(window, "Description", Styles::Body, {0, -160}, {780, 220}, key);
}

void BuildX3Window(Object& parent) {
    Object& window = AddOfferWindow(parent, "BoosterX3", "BoosterX3.Title", "offers/booster_x3");
    Text& description = AddDescription(window);
    const ButtonParts x1 = AddButton(window, "GetX1", "blue", {-245, ButtonY}, {310, 150}, "BoosterX3.X1");
    const ButtonParts x3 =
        AddButton(window, "GetX3", "green", {0, ButtonY}, {460, 150}, "BoosterX3.X3", "ui/video");
    // Relies on the button having a child named "Icon": `Find` gives a pointer, and it is
    // dereferenced here. The spinner takes the icon's position, so that one can stand in for the
    // other.
    Object& icon = *x3.Root.Find("Icon");
    Object& spinner = AddSpinner(x3.Root, icon.Position);

    // Reaches past the window to every edge of the tallest screen.
    Image& shade = AddCover(window, "Message", Palette::Night);
    shade.Owner().Stretched({-200, -800, -200, -800});
    const auto [popup, header] = AddWindow(shade.Owner(), "Box", {820, 560});
    // `GetX3` is built in the middle, where its left edge at 0 - 230 = -230 would overlap `GetX1`,
    // which ends at -245 + 155 = -90. Moved to `X3Position` it begins at 170 - 230 = -60 and
    // leaves a gap of 30.
    window.Add<BoosterX3Window>(BoosterX3Window::Widgets{
        .Window = window,
        .Description = description,
        .GetX1 = x1.Button,
        .GetX3 = x3.Button,
        .X3Plate = x3.Plate,
        .X3Icon = *icon.Get<Image>(),
        .LoadBar = spinner,
        .X3CenterPosition = x3.Root.Position,
        .X3Position = {170, ButtonY},
        .Popup = popup,
        .PopupBack = shade,
        .PopupHeader = header,
        .PopupDescription = AddText(popup, "Text", Styles::Body, {0, 60}, {700, 230}),
        .PopupOK = AddButton(popup, "Ok", "blue", {0, -160}, {360, 140}, "BoosterX3.Ok").Button});
}

void BuildX2Window(Object& parent) {
    Object& window = AddOfferWindow(parent, "DoubleBoosters", "DoubleBoosters.Title", "offers/boosters_x2");
    AddDescription(window, "DoubleBoosters.Info");
    const ButtonParts get =
        AddButton(window, "Get", "green", {0, ButtonY}, {500, 150}, "DoubleBoosters.Get", "ui/video");
    window.Add<UIDoubleBoostersWindow>(
        UIDoubleBoostersWindow::Widgets{.Window = window,
                                        .GetButton = get.Button,
                                        .CloseButton = AddCloseButton(window),
                                        .ButtonText = get.Label.Owner(),
                                        .LoadBar = AddSpinner(get.Root, get.Label.Owner().Position)});
}

}  // namespace

void BuildBoosterOfferWindows(const MainLayers& layers) {
    BuildX3Window(layers.Windows);
    BuildX2Window(layers.Windows);
}

}  // namespace vellmora
