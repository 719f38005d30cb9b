#pragma once

#include <optional>
#include <string>

#include "services/version/SupportedAppVersionData.h"

namespace vellmora {

/// Game data from the content server, cached still enciphered in the player's folder. The downloads block,
/// and no step of the game starts them.
class GameDataDownloadManager {
public:
    static constexpr const char* CacheGDVersionPrefsKey = "CacheGameDataVersion";

    static void ClearGameDataCache();

    static std::optional<SupportedAppVersionData> LoadVersionFile(bool testFile);

    /// The game data's text. Without internet it comes from the cache whatever was asked.
    static std::optional<std::string> LoadGameDataBundle(bool loadFromCache, bool testFile);
};

}  // namespace vellmora
