/*
 * Builds the terms window, the rating request and the quit question out of kit pieces, and wires
 * each to the component that runs it. Each builder makes its widgets first, because the component
 * takes a Widgets struct of references to them. The first two go on the windows layer. The quit
 * question goes on the overlay, inside a full-screen object that holds back the pointer.
 */
#include "flow/QuitController.h"
#include "flow/rating/RateUsController.h"
#include "flow/startup/LicenceWindow.h"
#include "scenes/flow/FlowScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"

namespace vellmora {

namespace {

constexpr int StarCount = 5;

void BuildTerms(Object& parent) {
    Object& window = AddWindow(parent, "Terms", {940, 1360}, "terms.title").Root;
    AddRays(window, {0, 380}, 440);
    AddImage(window, "Pelkin", "pelkin/portrait", {0, 385}, {340, 340});
    AddText(window, "Text", Styles::Inked(42).Wrapped(), {0, -50}, {820, 490}, "terms.text");
    Button& privacy =
        AddButton(window, "Privacy", "purple", {0, -380}, {800, 124}, "terms.privacy", "ui/document").Button;
    Button& accept = AddButton(window, "Accept", "green", {0, -545}, {800, 160}, "terms.accept").Button;
    window.Add<LicenceWindow>(LicenceWindow::Widgets{window, privacy, accept});
}

void BuildRateUs(Object& parent) {
    Object& window = AddWindow(parent, "RateUs", {900, 1120}, "rate.title").Root;
    AddImage(window, "Picture", "offers/rate_us", {0, 250}, {455, 400});
    AddText(window, "Text", Styles::Body, {0, -45}, {780, 180}, "rate.text");
    std::vector<Button*> stars;
    for (int index = 0; index < StarCount; ++index) {
        // Centres the row on x 0: the middle index is (5 - 1) / 2 = 2, so star 0 stands at 150 *
        // (0 - 2) = -300 and star 4 at 300.
        const Vec2 at{150 * (static_cast<float>(index) - (StarCount - 1) / 2.0f), -220};
        // With an empty sprite name the star starts without a picture. The button goes on the
        // image's own object, and the pointers are kept from left to right.
        stars.push_back(
            &AddImage(window, "Star" + std::to_string(index + 1), {}, at, {140, 140}).Owner().Add<Button>());
    }
    const ButtonParts ok = AddButton(window, "Ok", "green", {0, -420}, {480, 150}, "rate.ok");
    window.Add<RateUsController>(
        RateUsController::Widgets{window, ok.Button, ok.Plate, AddCloseButton(window), std::move(stars)});
}

void BuildQuit(Object& parent) {
    // Unseen, and as large as the screen: the game below must not change state behind the question.
    Object& dialog = parent.AddChild("Quit").Stretched();
    dialog.CatchesPointer = true;
    Object& window = AddWindow(dialog, "Window", {880, 740}, "quit.title").Root;
    AddImage(window, "Icon", "ui/exit", {0, 165}, {190, 190});
    AddText(window, "Text", Styles::Body, {0, -35}, {760, 180}, "quit.text");
    // The component sits on the full-screen object, not on the panel, so its owner includes the
    // pointer shield. The braced list is evaluated from top to bottom, so Yes, No and Close are
    // also added to the window in that order.
    dialog.Add<QuitController>(QuitController::Widgets{
        .Yes = AddButton(window, "Yes", "red", {-200, -240}, {370, 140}, "quit.yes").Button,
        .No = AddButton(window, "No", "green", {200, -240}, {370, 140}, "quit.no").Button,
        .Close = AddCloseButton(window)});
}

}  // namespace

void BuildDialogs(const MainLayers& layers) {
    BuildTerms(layers.Windows);
    BuildRateUs(layers.Windows);
    BuildQuit(layers.Overlay);
}

}  // namespace vellmora
