#pragma once

#include <string>

namespace vellmora {

/// Crystals earned on an offerwall that analytics has yet to hear of.
struct OfferwallAnalyticInfo {
    std::string PlacementType;
    std::string NetworkName;
    int CrystalCount = 0;

    bool operator==(const OfferwallAnalyticInfo&) const = default;

    static void Members(auto& self, const auto& visit) {
        visit("PlacementType", self.PlacementType);
        visit("NetworkName", self.NetworkName);
        visit("CrystalCount", self.CrystalCount);
    }
};

}  // namespace vellmora
