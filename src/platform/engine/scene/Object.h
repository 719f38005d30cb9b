#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Graphic;
class IPointerTarget;

/// Places on a rectangle, as fractions from its bottom left.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

/// A rectangle in the scene's tree, with y up. It owns its children and components, and is drawn before its
/// children, which are drawn in order.
class Object final : public Mortal {
public:
    explicit Object(std::string name);
    ~Object();

    std::string Name;

    /// The part of the parent's rectangle that this one hangs on: a point, or a stretch that it grows with.
    Vec2 AnchorMin = Anchor::Center;
    Vec2 AnchorMax = Anchor::Center;
    Vec2 Pivot = Anchor::Center;
    /// Of the pivot, from the anchors.
    Vec2 Position;
    /// Added to the stretch between the anchors.
    Vec2 Size;
    Vec2 Scale{1, 1};
    /// Degrees counter-clockwise.
    float Rotation = 0;

    /// Fades this object with everything below it.
    float Alpha = 1;
    /// A scale that only drawing sees, so that a pressed button sinks without slipping from under the finger.
    float DrawScale = 1;
    bool ClipsChildren = false;
    /// Touches inside the rectangle end here, and go to the nearest pointer target at or above this object.
    /// Adding a pointer target sets it; set it on a panel that must shield what lies behind.
    bool CatchesPointer = false;
    /// Touches pass through this object and everything below it.
    bool IgnoresPointer = false;

    // Layout, chainable.
    Object& At(float x, float y);
    Object& Sized(float width, float height);
    Object& Anchored(Vec2 anchor);
    Object& Pivoted(Vec2 pivot);
    /// Fills the parent, less the insets.
    Object& Stretched(Insets insets = {});
    void SetScale(float scale) { Scale = {scale, scale}; }

    /// The rectangle around the pivot, in this object's own units.
    Rect LocalRect() const;
    Rect LocalRect(const Rect& parentRect) const;
    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const;
    Vec2 LocalPosition(const Rect& parentRect) const;
    void SetLocalPosition(Vec2 position) { Position += position - LocalPosition(); }

    /// The screen is the viewport, in pixels from its bottom left.
    Affine ToScreen() const;
    Vec2 ScreenPosition() const { return ToScreen().Origin; }
    void SetScreenPosition(Vec2 position);
    Rect ScreenBounds() const { return ToScreen().Bounds(LocalRect()); }

    /// Its own switch.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// It and all above it are switched on.
    bool IsLive() const { return _live; }
    /// False while the app is paused, except on sheets.
    bool TimeRuns() const;
    bool IsOnSheet() const { return Root()._isSheet; }

    Object* Parent() const { return _parent; }
    const Object& Root() const;
    const std::vector<std::unique_ptr<Object>>& Children() const { return _children; }
    Object& AddChild(std::string name);
    /// Becomes the parent's last child, and stays where it is on the screen.
    void SetParent(Object& parent);
    int SiblingIndex() const;
    /// Clamped to the places there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Each name of "a/b" is looked for at any depth below the one before it, children before their
    /// descendants. Null when there is none.
    Object* Find(std::string_view path) const;
    std::string Path() const;

    /// This object first, then depth first.
    void Visit(const std::function<void(Object&)>& visit);

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *made;
        if constexpr (std::derived_from<T, SceneSingleton<T>>) component.RegisterInstance(component);
        if constexpr (std::derived_from<T, Graphic>) _graphic = &component;
        if constexpr (std::derived_from<T, IPointerTarget>) CatchesPointer = true;
        Attach(std::move(made));
        return component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }

    /// On this object and below it, switched on or not.
    template <class T>
    std::vector<T*> GetInChildren() {
        std::vector<T*> all;
        Visit([&all](Object& object) {
            if (T* found = object.Get<T>()) all.push_back(found);
        });
        return all;
    }

    /// An object draws one thing at most.
    Graphic* Drawn() const { return _graphic; }

    /// Switches the object off for good; it is freed at the end of the frame.
    void Destroy();

private:
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    Rect ParentRect() const { return _parent != nullptr ? _parent->LocalRect() : Rect{}; }
    std::unique_ptr<Object> Detach();
    void RefreshLive();
    void SpreadLive(std::vector<Component*>& affected);
    Object* FindDescendant(std::string_view name) const;

    Object* _parent = nullptr;
    Graphic* _graphic = nullptr;
    bool _active = true;
    bool _live = true;
    bool _destroyed = false;
    bool _isSheet = false;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace vellmora
