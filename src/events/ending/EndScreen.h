#pragma once

#include <cstdint>

#include "core/reactive/ConnectionCollector.h"

namespace vellmora {

class Button;
class Image;
class Object;
class Text;

/// What the victory and the fail screen share: an offer for crystals, the same for a video, and a way out.
struct EndScreen {
    Object& GO;
    Button& Exit;
    Button& ForCrystals;
    Image& CrystalButtonPlate;
    Text& CrystalButtonText;
    Button& ForVideo;
    /// The spinner of the wait for a video.
    Object& DownloadBar;
    Text& CrystalsCounterText;

    /// The crystal button is red while the player cannot pay. `priceKey` is the text that holds the price.
    void Show(const char* priceKey, std::int64_t price) const;
    void SetPressable(bool pressable) const;
    ActionDisposable BindCrystals() const;
};

struct VictoryScreenElements : EndScreen {
    /// The reward as it stands, after a video, and after paying crystals.
    Text& VictoryCountText;
    Text& AdCountText;
    Text& CrystalsCountText;
};

struct FailScreenElements : EndScreen {
    Text& PrestigeRewardText;
};

}  // namespace vellmora
