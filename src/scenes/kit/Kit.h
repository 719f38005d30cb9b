#pragma once

// The pieces that every screen is made of. Positions are of a piece's middle, from its parent's middle.

#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "scenes/kit/Look.h"

namespace vellmora {

/// Without a size the sprite has its own; without a sprite the game gives it one later.
Image& AddImage(Object& parent, std::string name, std::string_view sprite, Vec2 at = {}, Vec2 size = {});
/// A plain colour that fills its parent and shields what lies behind.
Image& AddCover(Object& parent, std::string name, Color color);
/// With a key the text is fixed, in the player's language; without one the game fills it.
Text& AddText(Object& parent, std::string name, const TextStyle& style, Vec2 at, Vec2 size,
              const std::string& key = {});

struct ButtonParts {
    Object& Root;
    vellmora::Button& Button;
    Image& Plate;
    Text& Label;
};

/// The colours are blue (can buy), red (cannot, close), green (free), gold (premium), pink, purple, grey and
/// cream. An icon stands left of the label.
ButtonParts AddButton(Object& parent, std::string name, const std::string& color, Vec2 at, Vec2 size,
                      const std::string& key = {}, std::string_view icon = {});
/// A square button that shows only an icon.
Button& AddIconButton(Object& parent, std::string name, const std::string& color, std::string_view icon,
                      Vec2 at, float size = 124);

struct WindowParts {
    /// The panel. Its top 90 units lie under the title.
    Object& Root;
    Text& Title;
};

/// A cream panel with a pink title plate, at most 940 units wide.
WindowParts AddWindow(Object& parent, std::string name, Vec2 size, const std::string& titleKey = {});
/// On the window's top right corner, named "Close".
Button& AddCloseButton(Object& window);

/// Returns the part that fills.
Image& AddProgressBar(Object& parent, std::string name, Vec2 at, Vec2 size, Color color = Palette::Green);
/// Both turn by themselves while they are switched on.
Object& AddSpinner(Object& parent, Vec2 at, float size = 96);
Object& AddRays(Object& parent, Vec2 at, float size);

}  // namespace vellmora
