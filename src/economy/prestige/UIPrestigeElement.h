#pragma once

#include "core/reactive/ConnectionCollector.h"
#include "core/reactive/Stream.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Animator;
class Image;
enum class PrestigeItemType;
class Text;

/// One track's row in the prestige window. All of it can be pressed.
class UIPrestigeElement final : public Component, public IPressHandler {
public:
    struct Widgets {
        Image& Background;
        Image& Button;
        Text& Count;
        Text& Cost;
        Text& Description;
        Animator& FXAnimator;
    };

    UIPrestigeElement(PrestigeItemType type, Widgets widgets) : _type(type), _widgets(widgets) {}

    /// Only while the next level can be bought.
    EmptyStream Click;

    PrestigeItemType Type() const { return _type; }
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Start() override;
    void Refresh() const;

    PrestigeItemType _type;
    Widgets _widgets;
    ConnectionCollector _connections;
};

}  // namespace vellmora
