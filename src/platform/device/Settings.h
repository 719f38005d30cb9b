#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/OrderedMap.h"

namespace vellmora {

/// What differs between deployments. Each field is overridden by the key of its name in `settings.json`.
/// Values may be secret: log the key, never the value.
struct Settings {
    enum class Connection { Online, Offline };

    /// "online" or "offline". Offline, the device reports no internet and nothing is sent anywhere.
    Connection Internet = Connection::Online;
    /// "host" or "host:port", tried in this order. The game asks once a second, which these operators allow
    /// and the volunteer pool does not.
    std::vector<std::string> TimeServers = {"time.cloudflare.com", "time.google.com", "time.aws.com"};
    /// Serves a JSON object of strings. Empty: there is no remote configuration.
    std::string RemoteConfigUrl;
    /// The content server. File names are appended to it.
    std::string FilesServer;
    /// The default is the statement that comes with the game.
    std::string PrivacyUrl = "resource:privacy.html";

    /// The social accounts that switch developer mode on.
    std::vector<std::string> FbDeveloperIds;
    std::string LeaderboardId = "VellmoraEarnings01";

    /// The stand-ins of the online services accept any key, these empty ones included.
    std::string AdSdkKey;
    std::string BalanceOfferwallKey;
    std::string PayoutOfferwallHash;

    std::string AdPlatformName = "local";
    std::string BannerAdUnit = "00000000000000b1";
    std::string InterstitialAdUnit = "00000000000000b2";
    std::string RewardedAdUnit = "00000000000000b3";
    /// Advertising ids, registered for developers only.
    std::vector<std::string> AdTestDevices;

    /// The attribution service's token of each milestone. The file may override any number of them.
    OrderedMap<std::string, std::string> AttributionTokens = DefaultAttributionTokens();

    /// An absent file gives the defaults.
    static Settings Load(const std::string& path);

    /// Whatever cannot be used is logged in one line that names the file and the key, and keeps its default.
    static Settings Parse(std::string_view json, std::string_view fileName);

private:
    static OrderedMap<std::string, std::string> DefaultAttributionTokens();
};

}  // namespace vellmora
