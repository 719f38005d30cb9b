#pragma once

#include "ads/video/VideoRequest.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Button;
class UIDoubleProfitWindow;

/// Sells double-profit time for a video or for crystals. `Logic` counts that time down and applies the boost.
class ControllerDoubleProfit final : public SceneSingleton<ControllerDoubleProfit> {
public:
    ControllerDoubleProfit(Button& icon, UIDoubleProfitWindow& window);

    /// With `back` the window is still open, and only its price is redrawn.
    Routine Show(bool back);
    void Hide();

private:
    void Close();
    void WatchVideo();
    void PayCrystals();
    void RefreshCrystalButton();

    UIDoubleProfitWindow& _window;
    VideoRequest _video;
};

}  // namespace vellmora
