/*
 * Builds the round icon and the window of the double profit offer, then joins them through one
 * controller. The dial carries its own view for the ring and the plus and returns only its button,
 * while the window returns its view. The window holds two alternative blocks in the same place,
 * one for the idle state and one for the running time.
 */
#include "ads/offers/double_profit/ControllerDoubleProfit.h"
#include "ads/offers/double_profit/UIDoubleProfitIcon.h"
#include "ads/offers/double_profit/UIDoubleProfitWindow.h"
#include "platform/engine/tweens/Tween.h"
#include "scenes/main/MainLayers.h"
#include "scenes/offers/OfferParts.h"

namespace vellmora {

namespace {

Button& AddDial(Object& column) {
    Object& dial = AddImage(column, "DoubleProfitIcon", "ui/dial", {}, {176, 176}).Owner();
    Image& ring = AddImage(dial, "Ring", "ui/ring", {}, {158, 158});
    // Radial filling lets the ring be drawn as an arc. The dial's view receives the ring, and at
    // 158 across it leaves a rim of 9 inside the dial's 176.
    ring.Fill = FillMethod::Radial;
    ring.Tint = Palette::Green;
    AddImage(dial, "Icon", "ui/side_double_profit", {}, {104, 104});
    Object& plus = AddImage(dial, "Empty", "ui/pill_green", {-62, -62}, {62, 62}).Owner();
    AddImage(plus, "Plus", "ui/plus", {0, 2}, {38, 38});
    // Yoyo plays the growth forwards and then backwards, so one full pulse from the starting size
    // to 1.18 and back lasts 1.2 seconds. The scale is on the pill, so the plus sign inside it
    // pulses too.
    Tween::Scale(plus, 1.18f, 0.6f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
    dial.Add<UIDoubleProfitIcon>(UIDoubleProfitIcon::Widgets{ring, plus});
    // The button is on the dial itself, so the tap target is the whole dial and not just the
    // picture in it.
    return dial.Add<Button>();
}

UIDoubleProfitWindow& AddDoubleProfitWindow(Object& layer) {
    Object& window = AddWindow(layer, "DoubleProfit", {900, 1080}, "DoubleProfit.Title").Root;
    AddImage(window, "Picture", "offers/double_profit", {0, 240});

    // This block and the running one share a position, so they overlap if both are on.
    Object& idle = window.AddChild("Idle").At(0, -50);
    AddText(idle, "Hint", Styles::Note, {}, {780, 130}, "DoubleProfit.Hint");
    Object& running = window.AddChild("Running").At(0, -50);
    AddText(running, "Caption", Styles::Note, {0, 46}, {780, 52}, "DoubleProfit.Running");
    Image& slider = AddProgressBar(running, "Bar", {0, -28}, {740, 76});
    // It has the same centre as the bar and is made after it, which puts the time over the bar.
    Text& time = AddText(running, "Time", Styles::Outlined(46), {0, -28}, {400, 64});

    Text& description = AddText(window, "Description", Styles::Body, {0, -215}, {780, 140});
    const ButtonParts video =
        AddButton(window, "Video", "green", {-205, -400}, {380, 150}, "free", "ui/video");
    // No text key here: the label and the plate go to the window, while the video button has its
    // fixed "free" caption.
    const ButtonParts crystals = AddButton(window, "Crystals", "gold", {205, -400}, {380, 150});
    return window.Add<UIDoubleProfitWindow>(
        UIDoubleProfitWindow::Widgets{.Window = window,
                                      .CloseButton = AddCloseButton(window),
                                      .AdsButton = video.Button,
                                      .DownloadBar = AddButtonSpinner(video),
                                      .CrystalButton = crystals.Button,
                                      .CrystalButtonImage = crystals.Plate,
                                      .CrystalButtonText = crystals.Label,
                                      .DescriptionText = description,
                                      .RemainingTimeText = time,
                                      .SliderImage = slider,
                                      .EmptyBar = idle,
                                      .BigBar = running});
}

}  // namespace

void BuildDoubleProfit(const MainLayers& layers) {
    // The two arguments may be built in either order, which does no harm because they go into
    // different layers.
    layers.Controllers.Add<ControllerDoubleProfit>(AddDial(layers.RightColumn),
                                                   AddDoubleProfitWindow(layers.Windows));
}

}  // namespace vellmora
