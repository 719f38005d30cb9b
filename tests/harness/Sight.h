#pragma once

// What a player can see. A path is as `World::Find` takes it: names that each lie at any depth below the one
// before. Where several objects answer to a path, the one on screen is meant.

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace vellmora {

class Object;

/// Switched on, not faded out, not shrunk away, and on the screen. Something else may cover it.
bool IsOnScreen(const Object& object);
/// Null when nothing of that path is on screen.
Object* FindOnScreen(std::string_view path);
inline bool IsVisible(std::string_view path) {
    return FindOnScreen(path) != nullptr;
}
/// A point of the screen at which a touch reaches the object; none when it is covered.
std::optional<Vec2> TouchPoint(const Object& object);
bool CanTap(std::string_view path);
/// Of the first text on screen at or below the object. Throws when there is none.
std::string TextOf(std::string_view path);
/// The texts on screen that had to shrink until they are hard to read.
std::vector<std::string> CrampedTexts();

}  // namespace vellmora
