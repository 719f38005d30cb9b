#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/DrawList.h"
#include "platform/engine/scene/Object.h"

namespace vellmora {

/// A picture on an atlas page. Sprites last as long as the engine, so plain pointers to them are safe.
struct Sprite {
    /// "atlas/id".
    std::string Name;
    const TexturePage* Page = nullptr;
    /// `Min` is the picture's bottom left corner on the page: where the whole picture would lie, since its
    /// clear borders are not baked.
    Rect Uv;
    /// In UI units.
    Vec2 Size;
    Vec2 Pivot;
    Insets Slice;
    /// The part of `Uv` that is on the page. Outside it the picture is clear.
    Rect Baked;
    /// Where a filtered sample finds the picture fully opaque; a default rectangle when nowhere.
    Rect Opaque;

    bool IsSliced() const { return Slice.Left + Slice.Right + Slice.Top + Slice.Bottom > 0; }
    /// Its own size, around its pivot.
    Rect NaturalRect() const { return {-Size * Pivot, Size - Size * Pivot}; }
};

struct SpriteAtlas {
    std::string Name;
    std::vector<TexturePage> Pages;
    std::map<std::string, Sprite, std::less<>> Sprites;

    /// Null, and logged as a defect, when there is none.
    const Sprite* GetSprite(std::string_view id) const;
};

/// By "atlas/id". Null, and logged as a defect, when there is none.
const Sprite* FindSprite(std::string_view name);

/// By the last part of the path. Null when there is none.
const SpriteAtlas* LoadAtlas(std::string_view path);

}  // namespace vellmora
