/*
 * Builds modal cards above the game and keeps the engine informed of them. Open lays out the
 * shade, card, body and button row, then adds the Sheet component to the canvas; the caller fills
 * the body and adds buttons. Button clicks and the back key go through CloseThen, which closes the
 * sheet before running the action. Opening and closing both end in TellEngine, which works out
 * focus and pause afresh from the sheets still live.
 */
#include "local/Sheet.h"

#include "platform/device/Input.h"
#include "platform/device/System.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr Color Ink = Color::Hex(0x2b1f45);
constexpr Color PaleInk = Color::Hex(0x5b47a0);
constexpr float ShadeAlpha = 0.75f;

constexpr float Margin = 50;
// 820 + 2 * 50 = 920, so the body keeps its full width between the margins.
constexpr float CardWidth = Sheet::BodyWidth + 2 * Margin;
constexpr float HeadHeight = 110;
constexpr float NoticeHeight = 90;
constexpr float ButtonHeight = 140;
constexpr float ButtonGap = 30;
// From the bottom up: margin, notice, buttons and a gap, 50 + 90 + 140 + 30 = 310. The offsets of
// the notice and the button row count on this order.
constexpr float FootHeight = Margin + NoticeHeight + ButtonHeight + ButtonGap;

/// Raised off the plate's lip.
void AddCaption(Object& plate, std::string text, float size) {
    const TextStyle style{.Size = size, .Outline = 0.14f, .OutlineTint = Ink};
    plate.AddChild("Label").Stretched({30, 16, 30, 30}).Add<Text>(style, std::move(text));
}

Object& AddCard(Object& canvas, const SheetSpec& spec) {
    auto& shade = canvas.AddChild("Shade").Stretched().Add<Image>("ui/white");
    shade.Stretches = true;
    shade.Tint = Ink.WithAlpha(ShadeAlpha);
    // The shade fills the canvas behind the card, so a press beside the card stops here instead of
    // reaching what lies below.
    shade.Owner().CatchesPointer = true;

    // The height follows the body: the default of 400 gives 110 + 400 + 310 = 820.
    Object& card = canvas.AddChild("Card").Sized(CardWidth, HeadHeight + spec.BodyHeight + FootHeight);
    card.Add<Image>("ui/panel");
    // Purple, where the game's own windows are pink.
    Object& title = card.AddChild("Title").Anchored(Anchor::Top).Sized(700, 140);
    title.Add<Image>("ui/bar");
    AddCaption(title, spec.Title, 60);
    card.AddChild("Notice")
        .Anchored(Anchor::Bottom)
        .At(0, Margin + NoticeHeight / 2 - 8)
        .Sized(Sheet::BodyWidth, NoticeHeight)
        .Add<Text>(TextStyle{.Size = 32, .Tint = PaleInk, .Wraps = true},
                   InSystemLanguage("A stand-in for an online service.\nNothing leaves this computer.",
                                    "Это имитация онлайн-сервиса.\nВсё остаётся на этом компьютере."));
    return card;
}

}  // namespace

std::string InSystemLanguage(std::string english, std::string russian) {
    return Device().System.PrefersRussian() ? std::move(russian) : std::move(english);
}

Sheet& Sheet::Open(SheetSpec spec) {
    Object& canvas = Engine::Current().Scene().AddCanvas(spec.Name, Space::Sheet, 1);
    Object& card = AddCard(canvas, spec);
    // The insets take away exactly what AddCard added around the body, which leaves BodyWidth by
    // BodyHeight.
    Object& body = card.AddChild("Body").Stretched({Margin, HeadHeight, Margin, FootHeight});
    // One gap wider than the body, because each button gives up half a gap on either side. Two
    // buttons get 850 / 2 - 30 = 395 each, and 395 + 30 + 395 = 820 lines their outer edges up
    // with the body.
    Object& buttonRow = card.AddChild("Buttons")
                            .Anchored(Anchor::Bottom)
                            .At(0, Margin + NoticeHeight + ButtonHeight / 2)
                            .Sized(BodyWidth + ButtonGap, ButtonHeight);
    card.SetScale(0.85f);
    Tween::Scale(card, 1, 0.2f).SetEase(Ease::OutBack);

    // The spec is moved away only here, after the canvas name and the card have been read from it.
    // TellEngine has to follow, since it finds this sheet among the live ones.
    auto& sheet = canvas.Add<Sheet>(std::move(spec), body, buttonRow);
    TellEngine();
    return sheet;
}

Sheet::Sheet(SheetSpec spec, Object& body, Object& buttonRow)
    : _spec(std::move(spec)), _body(body), _buttonRow(buttonRow) {}

Text& Sheet::AddText(const std::string& name, std::string text, float size, float y, float height) const {
    return _body.AddChild(name)
        .At(0, y)
        .Sized(BodyWidth, height)
        .Add<Text>(TextStyle{.Size = size, .Tint = Ink, .Wraps = true}, std::move(text));
}

Button& Sheet::AddButton(const std::string& name, std::string label, std::string_view sprite, Action action) {
    Object& plate = _buttonRow.AddChild(name).Stretched({ButtonGap / 2, 0, ButtonGap / 2, 0});
    plate.Add<Image>(sprite);
    AddCaption(plate, std::move(label), 52);

    // The new plate is already a child, so it is counted. Every button is laid out again on each
    // call: a third one shrinks the shares from 1/2 to 1/3.
    const float share = 1 / static_cast<float>(_buttonRow.Children().size());
    float left = 0;
    for (const auto& sibling : _buttonRow.Children()) {
        sibling->AnchorMin.X = left;
        // The sum is made first and then assigned, so one button's right edge is the next one's
        // left edge.
        sibling->AnchorMax.X = left += share;
    }

    auto& button = plate.Add<Button>();
    button.Clicked.Add([this, action = std::move(action)] { CloseThen(action); });
    return button;
}

Button& Sheet::AddDismissButton(const std::string& name, std::string label) {
    // Takes a copy of the action the back key runs. Clearing Dismissible stops only the key, not
    // this button.
    return AddButton(name, std::move(label), "ui/button_red", _spec.OnDismissed);
}

void Sheet::Close() {
    if (!IsLive()) return;
    // Destroying comes before the recount, so that this sheet no longer holds the focus or the
    // pause.
    Owner().Destroy();
    TellEngine();
}

bool Sheet::OnKey(const InputEvent& event) {
    if (event.What == InputEvent::Kind::Back && Dismissible) CloseThen(_spec.OnDismissed);
    // The answer is the same for every key, whether or not it closed the sheet.
    return true;
}

void Sheet::CloseThen(const Action& action) {
    // A second click or key press on a closed sheet ends here, so its action does not run again.
    // Closing before acting also lets the action open another sheet, whose own recount then comes
    // last.
    if (!IsLive()) return;
    Close();
    if (action) action();
}

void Sheet::TellEngine() {
    Engine& engine = Engine::Current();
    // Counted over all sheets rather than switched on and off: when one of two closes, the focus
    // stays taken, and the game stays suspended while the other one asks for it.
    const auto open = engine.Scene().AllLive<Sheet>();
    engine.SetFocusTaken(!open.empty());
    engine.SetSuspended(
        std::ranges::any_of(open, [](const Sheet* sheet) { return sheet->_spec.PausesGame; }));
}

}  // namespace vellmora
