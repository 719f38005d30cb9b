/*
 * Answers what a player could see and touch, from the live scene of the current engine. A path is
 * searched through the canvases for an object that passes IsOnScreen, and TouchPoint then asks the
 * input router whether a touch would get there. Nothing is cached, so an answer holds only until
 * the next frame.
 */
#include "harness/Sight.h"

#include <fmt/format.h>

#include <ranges>
#include <span>

#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/input/InputRouter.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    // Touching edges count as overlap, so an object without width or height can still be on
    // screen.
    return a.Min.X <= b.Max.X && b.Min.X <= a.Max.X && a.Min.Y <= b.Max.Y && b.Min.Y <= a.Max.Y;
}

// Depth first, and a switched-off object hides all below it. For "A/B", finding A leaves only B to
// look for among its descendants, while its siblings are still searched for the whole path. Only
// the last name has to be on screen.
Object* Search(Object& object, std::span<const std::string_view> names) {
    if (!object.IsLive()) return nullptr;
    if (object.Name == names.front()) {
        if (names.size() == 1 && IsOnScreen(object)) return &object;
        if (names.size() > 1) names = names.subspan(1);
    }
    for (const auto& child : object.Children()) {
        if (Object* found = Search(*child, names)) return found;
    }
    return nullptr;
}

bool IsWithin(const Object* object, const Object& ancestor) {
    return object != nullptr && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

}  // namespace

bool IsOnScreen(const Object& object) {
    constexpr float Faint = 0.05f;
    if (!object.IsLive()) return false;
    const Rect bounds = object.ScreenBounds();
    for (const Object* above = &object; above != nullptr; above = above->Parent()) {
        // Each level's alpha is tested by itself, not multiplied: two nested levels at 0.1 both
        // pass. The absolute value lets mirrored objects count as visible.
        if (above->Alpha < Faint || std::abs(above->Scale.X * above->Scale.Y) < 1e-8f) return false;
        // Children may stick out of an ordinary parent, so only clipping ancestors and the root
        // limit what is seen.
        const bool frames = above->ClipsChildren || above->Parent() == nullptr;
        if (frames && !Overlap(bounds, above->ScreenBounds())) return false;
    }
    return true;
}

Object* FindOnScreen(std::string_view path) {
    const auto parts = Split(path, '/');
    const std::vector<std::string_view> names(parts.begin(), parts.end());
    const auto& canvases = Engine::Current().Scene().Canvases();
    // The last canvas is asked first, so its object wins when several answer to the path.
    for (const auto& canvas : std::views::reverse(canvases)) {
        if (Object* found = Search(*canvas.Root, names)) return found;
    }
    return nullptr;
}

std::optional<Vec2> TouchPoint(const Object& object) {
    const Rect bounds = object.ScreenBounds();
    const Rect screen{{}, Engine::Current().Scene().ScreenSize()};
    // The centre first, then nearer each edge, so an object whose middle is covered or off screen
    // can still be touched.
    for (const Vec2 place : {Vec2{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f}}) {
        const Vec2 point = bounds.Min + bounds.Size() * place;
        const Object* hit = screen.Contains(point) ? Engine::Current().Input().HitTest(point) : nullptr;
        // A label that takes no touches itself lets them through to the button that holds it, and
        // that counts as reaching the label. If the object does catch touches, a hit on its holder
        // does not count.
        const bool throughItsHolder = hit != nullptr && !object.CatchesPointer && IsWithin(&object, *hit);
        if (IsWithin(hit, object) || throughItsHolder) return point;
    }
    return std::nullopt;
}

bool CanTap(std::string_view path) {
    const Object* object = FindOnScreen(path);
    return object != nullptr && TouchPoint(*object).has_value();
}

std::string TextOf(std::string_view path) {
    if (Object* object = FindOnScreen(path)) {
        for (const Text* text : object->GetInChildren<Text>()) {
            if (text->IsLive()) return text->Value();
        }
    }
    throw std::runtime_error(fmt::format("No text is on screen at {}", path));
}

std::vector<std::string> CrampedTexts() {
    constexpr float SmallestSize = 28;
    std::vector<std::string> cramped;
    for (Text* text : Engine::Current().Scene().AllLive<Text>()) {
        if (text->Value().empty() || !IsOnScreen(text->Owner())) continue;
        const float size = text->Layout().FittedSize;
        // Text designed small is left out: 20 at its own size passes, 40 shrunk to 30 passes, 40
        // shrunk to 24 is listed.
        if (size < SmallestSize && size < text->Style().Size) {
            cramped.push_back(
                fmt::format("{} shrank to {:.0f}: {}", text->Owner().Path(), size, text->Value()));
        }
    }
    return cramped;
}

}  // namespace vellmora
