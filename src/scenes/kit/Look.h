#pragma once

#include "platform/engine/text/TextStyle.h"

namespace vellmora {

namespace Palette {
inline constexpr Color White;
inline constexpr Color Ink = Color::Hex(0x2b1f45);
inline constexpr Color Night = Color::Hex(0x160e2b);
inline constexpr Color Purple = Color::Hex(0x5b47a0);
inline constexpr Color DeepPurple = Color::Hex(0x3f3076);
inline constexpr Color Cream = Color::Hex(0xfff6e3);
inline constexpr Color Sand = Color::Hex(0xecd3a8);
inline constexpr Color Pink = Color::Hex(0xff5c89);
inline constexpr Color Blue = Color::Hex(0x3d8bf2);
inline constexpr Color Red = Color::Hex(0xf0524d);
inline constexpr Color Green = Color::Hex(0x4cc96b);
inline constexpr Color Gold = Color::Hex(0xffc933);
inline constexpr Color Crystal = Color::Hex(0x38d5f0);
// Dark enough to be read on a light panel.
inline constexpr Color MoneyInk = Color::Hex(0x1d7044);
inline constexpr Color QuietInk = Color::Hex(0x3f5b85);
inline constexpr Color WarningInk = Color::Hex(0xb82f45);
}  // namespace Palette

/// No text is smaller than 32 units.
namespace Styles {
/// White with an ink outline, for text on colour.
constexpr TextStyle Outlined(float size) {
    return {.Size = size, .Outline = 0.14f, .OutlineTint = Palette::Ink};
}
/// For text on a light panel.
constexpr TextStyle Inked(float size) {
    return {.Size = size, .Tint = Palette::Ink};
}
inline constexpr TextStyle Title = Outlined(66);
inline constexpr TextStyle ButtonLabel = Outlined(54);
inline constexpr TextStyle Body = Inked(46).Wrapped();
inline constexpr TextStyle Note = Inked(38).Colored(Palette::QuietInk).Wrapped();
}  // namespace Styles

}  // namespace vellmora
