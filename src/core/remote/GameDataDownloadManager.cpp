/*
 * Fetches the version file and the game data from the content server, and keeps the last game data
 * that could be deciphered in a local cache file. Game data travels as enciphered bytes through
 * download and cache alike, and is deciphered only on its way to the caller. Failures come back as
 * nullopt, with trace lines to tell which step was reached.
 */
#include "core/remote/GameDataDownloadManager.h"

#include "core/remote/AesCrypto.h"
#include "core/remote/FileDownloader.h"
#include "core/remote/RemoteFileNames.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/device/Preferences.h"
#include "platform/device/System.h"

namespace vellmora {

namespace {

// Test data and ordinary data share this one file, so the cache gives whichever was stored last.
std::string CachePath() {
    return Device().System.DataFolder() + "/gamedata.gda";
}

/// Empty when both attempts fail.
std::string DownloadWithRetry(const std::string& fileName) {
    constexpr int Attempts = 2;
    if (FileDownloader::FilesServer().empty()) {
        Log::Trace("NO CONTENT SERVER");
        return {};
    }
    // Two attempts of up to three seconds each can hold the caller for about six seconds. An empty
    // file counts as a failed attempt.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // The two parts are joined as they are, so a slash between them has to come from the
        // server's address.
        std::string bytes = FileDownloader::DownloadFile(FileDownloader::FilesServer() + fileName);
        if (!bytes.empty()) return bytes;
        Log::Trace("EMPTY DOWNLOAD " + fileName);
    }
    return {};
}

}  // namespace

void GameDataDownloadManager::ClearGameDataCache() {
    // The version is reset and saved before the file goes: an interruption in between leaves
    // version 0 beside an old file, not an old version without its file.
    Device().Preferences.SetInt(CacheGDVersionPrefsKey, 0);
    Device().Preferences.Save();
    RemoveFile(CachePath());
}

std::optional<SupportedAppVersionData> GameDataDownloadManager::LoadVersionFile(bool testFile) {
    if (!Device().Network.IsReachable()) {
        Log::Trace("NO INTERNET");
        return std::nullopt;
    }
    auto version = SupportedAppVersionData::Parse(DownloadWithRetry(
        testFile ? RemoteFileNames::AndroidVersionTestFile : RemoteFileNames::AndroidVerisonFile));
    Log::Trace(version ? "LOAD VESRIONFILE TRUE" : "LOAD VESRIONFILE FALSE");
    return version;
}

std::optional<std::string> GameDataDownloadManager::LoadGameDataBundle(bool loadFromCache, bool testFile) {
    if (loadFromCache || !Device().Network.IsReachable()) {
        auto cached = AesCrypto::DecryptStringFromBytes_Aes(ReadFile(CachePath()).value_or(""));
        Log::Trace(cached ? "LOAD CACHED GAMEDATA TRUE" : "LOAD CACHED GAMEDATA FALSE");
        return cached;
    }
    // A failed download arrives here as an empty string, which deciphers to nullopt. The caller
    // then gets nothing and the cache stays as it was; it is not read as a substitute.
    const std::string bytes = DownloadWithRetry(testFile ? RemoteFileNames::AndroidGameDataTestFile
                                                         : RemoteFileNames::AndroidGameDataFile);
    auto text = AesCrypto::DecryptStringFromBytes_Aes(bytes);
    // What cannot be deciphered, such as a proxy's error page, must not replace a good cache.
    if (text) WriteFileAtomically(CachePath(), bytes);
    return text;
}

}  // namespace vellmora
