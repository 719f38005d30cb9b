#pragma once

#include <functional>
#include <vector>

#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// A vertical scroll view; its own object is the view. It stacks items from the top down, follows a drag and
/// the wheel, and glides on after a drag.
class CustomScrollRect final : public Component, public IDragHandler, public IScrollHandler {
public:
    /// Whether a glide swings past an end and comes back, or stops there.
    enum class MovementType { Elastic, Clamped };

    struct Widgets {
        /// Hangs from the view's top by its own top, so its y is the distance scrolled.
        Object& content;
        /// Hangs from the content's top. Its children are the items, which hang from its top in turn.
        Object& items;
    };

    explicit CustomScrollRect(Widgets widgets) : _ui(widgets) {}

    MovementType moveType = MovementType::Elastic;
    float spacing = 5;
    /// Kept free above the first item.
    float headRoom = 0;
    /// Units per notch of the wheel.
    float scrollSence = 1;
    /// The smoothing time of the way back from beyond an end.
    float elasticity = 0.1f;
    /// What is left of the speed after a second's glide.
    float decelerationRate = 0.135f;
    /// While it holds, the player cannot scroll.
    std::function<bool()> IsLocked;

    Object& Items() const { return _ui.items; }
    /// Places a child of `Items` below the one added last.
    void AddItem(Object& item);
    /// Counts the items that are switched on.
    void CalculateContentSize();
    /// Ends a drag or a glide and measures the content; when `needed`, goes back to the top as well.
    void SetDefault(bool needed);

    float Position() const;
    /// The position at which the last item shows at the view's bottom.
    float End() const;
    /// Stops at the ends.
    void ScrollTo(float position);
    /// Goes there even beyond an end, from where the content glides back.
    void Place(float position) const { MoveTo(position); }
    float Velocity() const { return _velocity; }
    /// The latest touch stopped a glide, and so was not meant for the item that happened to pass under it.
    bool TouchCaughtGlide() const { return _caughtGlide; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Ignored during a drag: the finger holds the content, which would jump back under it at its next move.
    void OnScroll(const PointerEvent& event) override;

private:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    void Glide(float deltaTime);
    void MoveTo(float position) const;
    float WithinEnds(float position) const;
    float LocalY(Vec2 screenPoint) const;
    bool Locked() const { return IsLocked && IsLocked(); }

    Widgets _ui;
    std::vector<Object*> _fillElements;
    float _pointerStartPos = 0;
    float _contentStartPos = 0;
    float _prevContentPos = 0;
    float _velocity = 0;
    bool _isDragging = false;
    bool _caughtGlide = false;
};

}  // namespace vellmora
