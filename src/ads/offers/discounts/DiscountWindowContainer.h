#pragma once

#include <cstdint>
#include <variant>

#include "platform/base/DateTime.h"

namespace vellmora {

struct DiscountWindowStarterContainer {
    /// Of each of the four boosters.
    int BoosterCount = 0;
    std::int64_t CrystalsCount = 0;
};

struct DiscountWindowX3Container {};

struct DiscountWindowPrestigeContainer {
    /// Prestige points.
    double Reward = 0;
    std::int64_t CrystalsCost = 0;
    /// The player opened the window.
    bool ManualOpen = false;

    /// How many videos earn the points instead of the crystals.
    int VideosNeeded() const {
        constexpr double MostForOneVideo = 200;
        constexpr double MostForTwoVideos = 3500;
        return Reward <= MostForOneVideo ? 1 : Reward <= MostForTwoVideos ? 2 : 3;
    }
};

/// What the discount window shows.
struct DiscountWindowContainer {
    DateTime EndDate;
    std::variant<DiscountWindowStarterContainer, DiscountWindowX3Container, DiscountWindowPrestigeContainer>
        Offer;
};

}  // namespace vellmora
