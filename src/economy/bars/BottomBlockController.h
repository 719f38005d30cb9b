#pragma once

#include <vector>

#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Image;

/// The four tabs that open the menu list.
class BottomBlockController final : public SceneSingleton<BottomBlockController> {
public:
    struct Tab {
        Image& Plate;
        /// Fades in, and the icon grows, while the tab's list is open.
        Image& Highlight;
        Object& Icon;
    };

    /// In the order of `ButtonClick`.
    explicit BottomBlockController(std::vector<Tab> tabs);

    /// The tabs' plates, by `ButtonClick`.
    std::vector<Image*> Buttons;

private:
    void Start() override;
    void ShowSelection() const;
    void FollowStreak();

    std::vector<Tab> _tabs;
    bool _hidden = false;
    ConnectionCollector _connections;
};

}  // namespace vellmora
