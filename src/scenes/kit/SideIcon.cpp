/*
 * Builds a column of icon tiles at the right edge and keeps it packed. Its component runs in every
 * late update, places the active children from the top down and scales the column to the room it
 * has. Callers therefore only switch an icon's root on or off.
 */
#include "scenes/kit/SideIcon.h"

#include <algorithm>

namespace vellmora {

namespace {

constexpr float Tile = 164;
constexpr float Pitch = 218;
constexpr float ColumnWidth = 204;

class SideColumn final : public Component {
public:
    explicit SideColumn(float reserved) : _reserved(reserved) {}

private:
    void LateUpdate() override {
        float used = 0;
        for (const auto& icon : Owner().Children()) {
            if (!icon->IsActive()) continue;
            // Hidden icons are skipped before the count grows, so they leave no gap. The first
            // active icon has its middle at -109, the second at -218 - 109 = -327.
            icon->Position.Y = -used - Pitch / 2;
            used += Pitch;
        }
        const float room = Owner().Parent()->LocalRect().Size().Y - _reserved;
        // The scale is 1 while the icons fit, also when none is active. With room for 1000 units,
        // six icons use 1308 and the scale becomes 1000 / 1308, about 0.76.
        Owner().SetScale(room / std::max(used, room));
    }

    float _reserved;
};

}  // namespace

Object& AddSideColumn(Object& parent, std::string name, Insets insets) {
    Object& column = parent.AddChild(std::move(name)).Anchored(Anchor::TopRight).Pivoted(Anchor::TopRight);
    // A height of 0 puts the column's middle on its top edge, from which the icons count
    // downwards. The pivot in the top right corner keeps that corner in place when the column
    // shrinks.
    column.At(-insets.Right, -insets.Top).Sized(ColumnWidth, 0).Add<SideColumn>(insets.Top + insets.Bottom);
    return column;
}

SideIconParts AddSideIcon(Object& column, std::string name, std::string_view sprite) {
    Object& root = AddImage(column, std::move(name), "ui/button_cream", {}, {Tile, Tile}).Owner();
    Image& icon = AddImage(root, "Icon", sprite, {0, 12}, {118, 118});
    Object& tag = AddImage(root, "Tag", "ui/pill_gold", {0, -Tile / 2 - 4}, {Tile + 16, 60}).Owner();
    Text& label = AddText(tag, "Label", Styles::Inked(34), {0, 2}, {Tile - 8, 48});
    return {root, root.Add<Button>(), icon, tag, label};
}

}  // namespace vellmora
