/*
 * Turns touches on a row or shop cell into accepted presses and switches what its button shows.
 * Awake puts a ProxyClick on the whole object, with the button as the part that sinks. Immediate
 * elements send ClickStream from within that click, while spaced ones only note it for LateUpdate
 * to accept or drop. The setters for colour and greyness remember the last value and do nothing
 * when it is repeated.
 */
#include "economy/menu/Element.h"

#include <cmath>

#include "core/GameContext.h"
#include "economy/menu/ProxyClick.h"
#include "platform/engine/Time.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr float SpinDegreesPerSecond = 90;

const char* ButtonSpriteOf(ElementButtonColorType color) {
    switch (color) {
        case ElementButtonColorType::Red: return "bar_button_red";
        case ElementButtonColorType::Green: return "bar_button_green";
        case ElementButtonColorType::Gold: return "bar_button_premium";
        default: return "bar_button_blue";
    }
}

}  // namespace

Element::Element(ElementWidgets widgets, Presses presses)
    : ElementWidgets(std::move(widgets)), _presses(presses) {}

void Element::Awake() {
    _images = Owner().GetInChildren<Image>();
    ShowOnButton(&Price);
    Owner()
        .Add<ProxyClick>(&Button.Owner())
        .ProxyClickStream
        .Listen([this] {
            if (_presses == Presses::Immediate) {
                ClickStream.Send();
            } else {
                _clicked = true;
            }
        })
        .KeepForever();
}

void Element::LateUpdate() {
    // The flag is cleared even when the gap has not passed, so an early click is dropped and not
    // delayed. The timer starts at 0, which also drops clicks in the first 0.1 s.
    if (std::exchange(_clicked, false) && _sincePress > PressGapSeconds) {
        _sincePress = 0;
        ClickStream.Send();
    }
    _sincePress += Time::DeltaTime();

    if (DownloadBar != nullptr && DownloadBar->Enabled) {
        float& rotation = DownloadBar->Owner().Rotation;
        rotation = std::fmod(rotation - SpinDegreesPerSecond * Time::DeltaTime(), 360.0f);
    }
}

void Element::SetButtonColor(ElementButtonColorType color) {
    if (std::exchange(_color, color) == color) return;
    Button.Picture = GameContext::Instance->MainInfoListAtlas.GetSprite(ButtonSpriteOf(color));
}

void Element::SetButtonSprite(const Sprite* sprite) {
    // Forgets the colour, so that the next SetButtonColor puts its picture back even if it asks
    // for the same colour as before.
    _color = ElementButtonColorType::None;
    Button.Picture = sprite;
}

void Element::SetGray(bool gray) {
    if (std::exchange(_gray, gray) == gray) return;
    // These are the images that Awake collected, so greying has to come after it.
    for (Image* image : _images) image->Grey = gray;
    if (Dim) Dim(gray);
}

void Element::ShowPrice(std::string text) {
    Price.SetValue(std::move(text));
    ShowOnButton(&Price);
}

void Element::ShowWaiting() {
    ShowOnButton(DownloadBar);
}

void Element::ShowDone() {
    ShowOnButton(DoneMark);
}

void Element::ShowOnButton(const Component* shown) {
    // At most one of the three stays on. If the part asked for is null, the others are still
    // switched off and the button shows none of them.
    for (Graphic* graphic : std::initializer_list<Graphic*>{&Price, DownloadBar, DoneMark}) {
        if (graphic != nullptr) graphic->Enabled = graphic == shown;
    }
}

}  // namespace vellmora
