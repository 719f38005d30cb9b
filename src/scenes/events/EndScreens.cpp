/*
 * Builds the screens that close a choice event, the message window and the window that sells more
 * crystals. Victory and failure share one layout: a crystal counter at the top, and at the bottom
 * a panel with three cards for leaving, watching a video and paying. They differ in the keys of
 * their texts and in the lines above the two offers. The functions return the widgets or the
 * component, which `BuildChoiceEvents` passes on to the events' controller.
 */
#include "events/ending/AddCrystalsScreen.h"
#include "events/ending/MessageScreen.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/widgets/Particles.h"
#include "scenes/events/EventsScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"

namespace vellmora {

namespace {

constexpr TextStyle Amount = Styles::Inked(64);

// Holds references to objects that the scene owns, so returning it by value copies no widget.
struct EndScreenParts {
    EndScreen Screen;
    // The line above the exit button. It is made without a key and left to whoever receives it.
    Text& Reward;
    /// Each has room for a line above its button.
    Object& VideoCard;
    Object& CrystalCard;
};

// Measured from the top left corner. The icon reaches out of the plate: its left edge lies at 200
// - 118 - 56 = 26 from the screen's edge.
Text& AddCrystalCounter(Object& parent) {
    Object& plate = AddImage(parent, "Crystals", "ui/pill_purple", {200, -90}, {280, 88})
                        .Owner()
                        .Anchored(Anchor::TopLeft);
    AddImage(plate, "Icon", "ui/crystal", {-118, 0}, {112, 112});
    return AddText(plate, "Count", Styles::Outlined(50), {32, 3}, {170, 66});
}

// Fits between the button and the card's top: the line spans 24 to 120, the button ends at -60 +
// 66 = 6 and the card at 145.
Text& AddOfferLine(Object& card, const TextStyle& style, const std::string& key = {}) {
    return AddText(card, "Gain", style, {0, 72}, {276, 96}, key);
}

/// Three cards in a row, each with what it brings above its button. The texts' keys begin with `key`.
EndScreenParts AddEndScreen(Object& root, const std::string& key) {
    // Cards of 308 at a pitch of 320 leave gaps of 12, and the row spans 948 of the panel's 1020.
    // Its top, at -70 + 145 = 75, stays below the hint, which begins at 90.
    constexpr Vec2 CardSize{308, 290}, ButtonPlace{0, -60}, ButtonSize{280, 132};
    constexpr float Pitch = 320, RowY = -70;
    Text& counter = AddCrystalCounter(root);
    Object& panel = AddWindow(root, "Panel", {1020, 540}, key + ".title").Root;
    // 270 is half the panel's height, so its lower edge lies exactly on `EventScreenFloor`. Change
    // both together.
    panel.Anchored(Anchor::Bottom).At(0, EventScreenFloor + 270);
    AddText(panel, "Hint", Styles::Note, {0, 130}, {930, 80}, key + ".hint");

    Object& exitCard = AddImage(panel, "Reward", "ui/card", {-Pitch, RowY}, CardSize).Owner();
    Text& reward = AddOfferLine(exitCard, Amount);
    const ButtonParts exit = AddButton(exitCard, "Exit", "blue", ButtonPlace, ButtonSize, key + ".exit");
    Object& videoCard = AddImage(panel, "VideoOffer", "ui/card", {0, RowY}, CardSize).Owner();
    const ButtonParts video =
        AddButton(videoCard, "Video", "green", ButtonPlace, ButtonSize, "free", "ui/video");
    Object& crystalCard = AddImage(panel, "CrystalOffer", "ui/card_gold", {Pitch, RowY}, CardSize).Owner();
    const ButtonParts pay = AddButton(crystalCard, "Pay", "gold", ButtonPlace, ButtonSize);

    root.Add<Animator>("event_screens/end");
    // The spinner takes the place of the video button's icon, so the button must have a child
    // named "Icon": the pointer is dereferenced unchecked.
    return {{.GO = root,
             .Exit = exit.Button,
             .ForCrystals = pay.Button,
             .CrystalButtonPlate = pay.Plate,
             .CrystalButtonText = pay.Label,
             .ForVideo = video.Button,
             .DownloadBar = AddSpinner(video.Root, video.Root.Find("Icon")->Position, 110),
             .CrystalsCounterText = counter},
            reward,
            videoCard,
            crystalCard};
}

void AddConfetti(Object& parent) {
    parent.AddChild("Confetti")
        .Anchored(Anchor::Bottom)
        .At(0, 700)
        .Sized(800, 0)
        .Add<Particles>(ParticleStyle{.Sprites = {"effects/confetti_pink", "effects/confetti_gold",
                                                  "effects/confetti_blue", "effects/confetti_green"},
                                      .Burst = 70,
                                      .Lifetime = {1.8f, 2.6f},
                                      .Speed = {900, 1800},
                                      .Direction = {65, 115},
                                      .Spin = {-400, 400},
                                      .Scale = {0.8f, 1.3f},
                                      .Gravity = 1400});
}

}  // namespace

VictoryScreenElements BuildEventVictory(Object& parent) {
    Object& root = parent.AddChild("EventVictory").Stretched();
    // Comes before the end screen, so that the confetti falls behind the panel and the counter.
    AddConfetti(root);
    const EndScreenParts parts = AddEndScreen(root, "event.victory");
    // The two offer lines have no key and are returned, so that the gain can be written into them
    // later.
    return {parts.Screen, parts.Reward, AddOfferLine(parts.VideoCard, Amount),
            AddOfferLine(parts.CrystalCard, Amount)};
}

FailScreenElements BuildEventFail(Object& parent) {
    const EndScreenParts parts = AddEndScreen(parent.AddChild("EventFail").Stretched(), "event.fail");
    // Both offers promise the same thing here, a fixed text, so these lines are not returned.
    for (Object* card : {&parts.VideoCard, &parts.CrystalCard})
        AddOfferLine(*card, Styles::Inked(50), "event.retry");
    return {parts.Screen, parts.Reward};
}

// The component sits on the controllers' object and reaches the window through its widgets. These
// are given by position, so they must keep the order of `MessageScreen::Widgets`.
MessageScreen& BuildEventMessage(const MainLayers& layers) {
    const WindowParts window = AddWindow(layers.Windows, "EventMessage", {880, 600});
    Text& description = AddText(window.Root, "Description", Styles::Body, {0, 50}, {760, 280});
    const ButtonParts ok = AddButton(window.Root, "Ok", "blue", {0, -180}, {400, 140});
    ok.Label.SetValue("OK");
    return layers.Controllers.Add<MessageScreen>(
        MessageScreen::Widgets{window.Root, window.Title, description, ok.Button});
}

// Picture, description and price are left to the component. The button was made without a picture,
// so the spinner goes to its middle instead of to an icon's place.
AddCrystalsScreen& BuildEventAddCrystals(const MainLayers& layers) {
    Object& root = AddWindow(layers.Windows, "EventCrystals", {880, 900}, "event.more_crystals").Root;
    AddRays(root, {0, 160}, 440);
    Image& picture = AddImage(root, "Picture", {}, {0, 160}, {300, 300});
    Text& description = AddText(root, "Description", Styles::Body, {0, -130}, {760, 180});
    const ButtonParts buy = AddButton(root, "Buy", "gold", {0, -320}, {480, 150});
    return layers.Controllers.Add<AddCrystalsScreen>(
        AddCrystalsScreen::Widgets{.Window = root,
                                   .Picture = picture,
                                   .DescriptionText = description,
                                   .BuyButton = buy.Button,
                                   .PriceText = buy.Label,
                                   .LoadBar = AddSpinner(buy.Root, {0, 7}),
                                   .CloseButton = AddCloseButton(root)});
}

}  // namespace vellmora
