/*
 * Makes the common pieces of the screens: images, texts, buttons, windows, bars and turning
 * pictures. Nearly everything goes through AddImage and AddText, which create a named child, place
 * it by its middle and add one widget. The larger pieces combine these and return references to
 * the parts a caller may want to change. The children's names matter too, since callers look some
 * of them up, such as "Icon".
 */
#include "scenes/kit/Kit.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "ui/LocText.h"

namespace vellmora {

namespace {

/// A button's face lies this far above its middle, because of its lip.
constexpr float Lip = 7;

class Turning final : public Component {
public:
    explicit Turning(float degreesPerSecond) : _speed(degreesPerSecond) {}

private:
    void Animate() override {
        // Scaling by the frame time makes the speed independent of the frame rate. The remainder
        // keeps the angle within one turn, so the float does not grow and lose precision.
        Owner().Rotation = std::fmod(Owner().Rotation - _speed * Time::DeltaTime(), 360.0f);
    }

    float _speed;
};

Object& AddPlaced(Object& parent, std::string name, Vec2 at, Vec2 size) {
    return parent.AddChild(std::move(name)).At(at.X, at.Y).Sized(size.X, size.Y);
}

}  // namespace

Image& AddImage(Object& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size) {
    return AddPlaced(parent, std::move(name), at, size)
        .Add<Image>(sprite.empty() ? nullptr : FindSprite(sprite));
}

Image& AddCover(Object& parent, std::string name, Color color) {
    Image& cover = parent.AddChild(std::move(name)).Stretched().Add<Image>("ui/white");
    cover.Stretches = true;
    cover.Tint = color;
    cover.Owner().CatchesPointer = true;
    return cover;
}

Text& AddText(Object& parent, std::string name, const TextStyle& style, Vec2 at, Vec2 size,
              const std::string& key) {
    Text& text = AddPlaced(parent, std::move(name), at, size).Add<Text>(style);
    // LocText is added only for a key. Without one nothing here sets the text, and the caller can
    // write it through the returned reference.
    if (!key.empty()) text.Owner().Add<LocText>(key);
    return text;
}

ButtonParts AddButton(Object& parent, std::string name, const std::string& color, Vec2 at, Vec2 size,
                      const std::string& key, std::string_view icon) {
    constexpr float Margin = 24;
    Image& plate = AddImage(parent, std::move(name), "ui/button_" + color, at, size);
    Object& root = plate.Owner();
    // The icon fills the height less 46 units, but at most 100. A button of 780 by 134 gets an
    // icon of 88 and reserves 98 for it, with the gap of 10 to the label.
    const float iconSize = icon.empty() ? 0 : std::min(size.Y - 46, 100.0f);
    const float iconRoom = icon.empty() ? 0 : iconSize + 10;
    if (!icon.empty())
        AddImage(root, "Icon", icon, {Margin + (iconSize - size.X) / 2, Lip}, {iconSize, iconSize});
    // The label moves right by half the icon's room and loses all of that room in width, so its
    // right margin stays at 24. At 780 wide with an icon of 88 it is 780 - 48 - 98 = 634 wide
    // around x 49, from -268 to 366.
    Text& label = AddText(root, "Label", Styles::ButtonLabel.Wrapped(), {iconRoom / 2, Lip},
                          {size.X - 2 * Margin - iconRoom, size.Y - 40}, key);
    return {root, root.Add<Button>(), plate, label};
}

Button& AddIconButton(Object& parent, std::string name, const std::string& color, std::string_view icon,
                      Vec2 at, float size) {
    Object& root = AddImage(parent, std::move(name), "ui/button_" + color, at, {size, size}).Owner();
    AddImage(root, "Icon", icon, {0, Lip}, Vec2{size, size} * 0.66f);
    return root.Add<Button>();
}

WindowParts AddWindow(Object& parent, std::string name, Vec2 size, const std::string& titleKey) {
    Object& root = AddImage(parent, std::move(name), "ui/panel", {}, size).Owner();
    root.CatchesPointer = true;
    const Vec2 titleSize{size.X - 220, 150};
    // The plate's middle lies 8 units below the panel's top edge. Being 150 high, it stands out 75
    // - 8 = 67 units above the panel and covers 83 of it.
    Object& plate =
        AddImage(root, "TitlePlate", "ui/title", {0, -8}, titleSize).Owner().Anchored(Anchor::Top);
    return {root,
            AddText(plate, "Title", Styles::Title.Wrapped(), {0, Lip}, titleSize - Vec2{70, 40}, titleKey)};
}

Button& AddCloseButton(Object& window) {
    Button& close = AddIconButton(window, "Close", "red", "ui/close", {-32, -28});
    // The offset of -32, -28 is meant from this corner, not from the window's middle, so the
    // position is only right once the anchor is set.
    close.Owner().Anchored(Anchor::TopRight);
    return close;
}

Image& AddProgressBar(Object& parent, std::string name, Vec2 at, Vec2 size, Color color) {
    Object& track = AddImage(parent, std::move(name), "ui/track", at, size).Owner();
    // The fill stretches over the whole track. How much of it shows is left to the caller, who
    // gets this image and not the track.
    Image& fill = track.AddChild("Fill").Stretched().Add<Image>("ui/track_fill");
    fill.Tint = color;
    return fill;
}

Object& AddSpinner(Object& parent, Vec2 at, float size) {
    // At 90 degrees a second a full turn takes 4 seconds; the rays below, at 20, take 18.
    return AddImage(parent, "Spinner", "ui/spinner", at, {size, size}).Owner().Add<Turning>(90).Owner();
}

Object& AddRays(Object& parent, Vec2 at, float size) {
    Image& rays = AddImage(parent, "Rays", "ui/rays", at, {size, size});
    rays.Tint = Palette::Gold.WithAlpha(0.55f);
    return rays.Owner().Add<Turning>(20).Owner();
}

}  // namespace vellmora
