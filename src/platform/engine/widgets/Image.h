#pragma once

#include "platform/engine/draw/Sprite.h"
#include "platform/engine/widgets/Graphic.h"

namespace vellmora {

enum class FillMethod {
    /// From the left. A nine-slice keeps its rounded end.
    Horizontal,
    /// Clockwise from the top.
    Radial,
};

/// Draws a sprite. A nine-slice fills the object; any other sprite is fitted into it, keeping its shape. On
/// an object without a size the sprite has its own, around its own pivot.
class Image final : public Graphic {
public:
    explicit Image(const Sprite* picture = nullptr) : Picture(picture) {}
    explicit Image(std::string_view spriteName) : Picture(FindSprite(spriteName)) {}

    /// Nothing is drawn without one.
    const Sprite* Picture;
    /// Fills the object even if that distorts the sprite.
    bool Stretches = false;
    /// Scales the borders of a nine-slice.
    float SliceScale = 1;
    bool Grey = false;
    FillMethod Fill = FillMethod::Horizontal;
    float FillAmount = 1;

    /// By "atlas/id".
    void SetSprite(std::string_view name) { Picture = FindSprite(name); }

    void Draw(Painter& painter, const Rect& area) override;

private:
    Rect Placed(const Rect& area) const;
    void DrawSliced(Painter& painter, const Rect& rect) const;
    void DrawSector(Painter& painter, const Rect& rect) const;
};

}  // namespace vellmora
