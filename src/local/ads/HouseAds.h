#pragma once

#include "platform/base/ListenerList.h"

namespace vellmora {

class Object;

inline constexpr int HouseVideoSeconds = 5;

struct HouseAd {
    /// Any count: the posters take turns.
    int Poster = 0;
    Action OnClicked;
    Action OnClosed;
};

/// A strip along the screen's foot, above the game and below the sheets.
Object& AddHouseBanner();
void OpenInterstitialSheet(const HouseAd& ad);
/// When the countdown ends it runs `onWatched` and closes by itself.
void OpenVideoSheet(const HouseAd& ad, Action onWatched);

}  // namespace vellmora
