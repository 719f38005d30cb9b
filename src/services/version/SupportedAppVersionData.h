#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vellmora {

struct AppVersion {
    /// Reads a version of three dotted parts, such as "1.4.12".
    static std::optional<AppVersion> Parse(std::string_view text);

    auto operator<=>(const AppVersion&) const = default;

    /// Most significant first.
    std::vector<int16_t> Parts;
};

/// The content server's current game-data version and the lowest app versions that can play it.
struct SupportedAppVersionData {
    /// Reads "GameDataVersion:7|AndroidVersion:1.4.12|iOSVersion:1.4.0". All three tags must be there.
    static std::optional<SupportedAppVersionData> Parse(std::string_view text);

    int GameDataVersion = 0;
    AppVersion AndroidVersion;
    AppVersion IOSVersion;
};

}  // namespace vellmora
