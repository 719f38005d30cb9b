#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/reactive/Stream.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Animator;
class Image;
struct Sprite;
class Text;

enum class ElementButtonColorType { None, Red, Blue, Green, Gold };

/// What a row or a shop cell is made of. The pointers are for the parts that only some kinds have.
struct ElementWidgets {
    Image& Icon;
    Text& Title;
    Image& Button;
    Text& Price;
    Text* Desc = nullptr;
    Image* CountImage = nullptr;
    Text* CountText = nullptr;
    /// A building's next banknote.
    Image* Banknote = nullptr;
    Text* BanknoteCount = nullptr;
    /// Stands in for the price once there is nothing more to buy.
    Image* DoneMark = nullptr;
    /// Stands in for the price while a service is not ready.
    Image* DownloadBar = nullptr;
    Image* X3 = nullptr;
    Animator* FXAnimator = nullptr;
    /// One dot per permanent boost.
    std::vector<Image*> Slider;
    /// Changes whatever else looks different on a greyed row.
    std::function<void(bool gray)> Dim;
};

/// A row of the menu list or a cell of the shop, pressable as a whole.
class Element final : public Component, public ElementWidgets {
public:
    /// A bouncing finger must not buy twice: clicks that follow a press within this time are dropped.
    static constexpr float PressGapSeconds = 0.1f;

    enum class Presses { Spaced, Immediate };

    explicit Element(ElementWidgets widgets, Presses presses = Presses::Spaced);

    /// One signal per accepted press.
    EmptyStream ClickStream;
    /// The product that a shop cell shows; empty while it shows none.
    std::string ID;

    void SetButtonColor(ElementButtonColorType color);
    /// Gives the button a picture that is none of the rows' colours.
    void SetButtonSprite(const Sprite* sprite);
    ElementButtonColorType ButtonColorType() const { return _color; }

    void SetGray(bool gray);
    bool IsGray() const { return _gray; }

    void ShowPrice(std::string text);
    void ShowWaiting();
    void ShowDone();

private:
    void Awake() override;
    void LateUpdate() override;
    void ShowOnButton(const Component* shown);

    Presses _presses;
    std::vector<Image*> _images;
    ElementButtonColorType _color = ElementButtonColorType::None;
    bool _gray = false;
    bool _clicked = false;
    float _sincePress = 0;
};

}  // namespace vellmora
