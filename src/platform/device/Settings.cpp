/*
 * Turns a JSON object into settings by starting from the defaults and overriding them one key at a
 * time. A table pairs each key with a reader bound to one member, and the type of that member
 * picks the `Take` overload that checks the value and stores it. `Take` answers with a phrase for
 * what it wanted, which `Parse` puts into its log line, or with nothing on success. Each overload
 * checks the whole value before it writes, so a refused one leaves the default whole.
 */
#include "platform/device/Settings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace vellmora {

namespace {

using Json = nlohmann::json;

/// What the value should have been; empty when it was taken.
using Expected = std::string_view;

// True for an empty array or object as well, so `"TimeServers": []` is accepted and leaves no
// servers instead of the default three.
bool AllTexts(const Json& values) {
    return std::all_of(values.begin(), values.end(), [](const Json& value) { return value.is_string(); });
}

// The answer is a view of a string literal and so outlives the call; an overload must not return a
// view of a text it builds itself.
Expected Take(const Json& value, std::string& field) {
    if (!value.is_string()) return "a text";
    value.get_to(field);
    return {};
}

Expected Take(const Json& value, std::vector<std::string>& field) {
    if (!value.is_array() || !AllTexts(value)) return "a list of texts";
    value.get_to(field);
    return {};
}

Expected Take(const Json& value, Settings::Connection& field) {
    // JSON of another type compares unequal to both texts, so a number or null is refused here
    // without a type check of its own.
    if (value != "online" && value != "offline") return R"("online" or "offline")";
    field = value == "online" ? Settings::Connection::Online : Settings::Connection::Offline;
    return {};
}

Expected Take(const Json& value, OrderedMap<std::string, std::string>& field) {
    if (!value.is_object() || !AllTexts(value)) return "an object of texts";
    // A pass of its own before any write: with one known and one unknown key the object is refused
    // whole, and the known one keeps its default too. It also means that `field[key]` below finds
    // existing entries and adds none.
    for (const auto& entry : value.items()) {
        if (!field.Contains(entry.key())) return "an object with known keys only";
    }
    for (const auto& [key, text] : value.items()) text.get_to(field[key]);
    return {};
}

// The member is a template argument rather than a parameter, so readers of members of different
// types share one function type and fit in one table.
template <auto Field>
Expected Read(const Json& value, Settings& settings) {
    return Take(value, settings.*Field);
}

struct Key {
    std::string_view Name;
    Expected (*Reader)(const Json&, Settings&);
};

constexpr auto Keys = std::to_array<Key>({
    {"Internet", Read<&Settings::Internet>},
    {"TimeServers", Read<&Settings::TimeServers>},
    {"RemoteConfigUrl", Read<&Settings::RemoteConfigUrl>},
    {"FilesServer", Read<&Settings::FilesServer>},
    {"PrivacyUrl", Read<&Settings::PrivacyUrl>},
    {"FbDeveloperIds", Read<&Settings::FbDeveloperIds>},
    {"LeaderboardId", Read<&Settings::LeaderboardId>},
    {"AdSdkKey", Read<&Settings::AdSdkKey>},
    {"BalanceOfferwallKey", Read<&Settings::BalanceOfferwallKey>},
    {"PayoutOfferwallHash", Read<&Settings::PayoutOfferwallHash>},
    {"AdPlatformName", Read<&Settings::AdPlatformName>},
    {"BannerAdUnit", Read<&Settings::BannerAdUnit>},
    {"InterstitialAdUnit", Read<&Settings::InterstitialAdUnit>},
    {"RewardedAdUnit", Read<&Settings::RewardedAdUnit>},
    {"AdTestDevices", Read<&Settings::AdTestDevices>},
    {"AttributionTokens", Read<&Settings::AttributionTokens>},
});

}  // namespace

Settings Settings::Load(const std::string& path) {
    const auto text = ReadFile(path);
    // Without a file nothing is logged here, but an empty text does go to `Parse`, which reports
    // it as invalid.
    return text ? Parse(*text, path) : Settings{};
}

Settings Settings::Parse(std::string_view json, std::string_view fileName) {
    Settings settings;
    // The parser's own message quotes the text, which may hold a key.
    const Json document = Json::parse(json, nullptr, false);
    if (!document.is_object()) {
        Log::Failure(fmt::format("{} is not a valid JSON object; using the default settings", fileName));
        return settings;
    }
    for (const auto& [name, value] : document.items()) {
        const auto key = std::ranges::find(Keys, name, &Key::Name);
        // An unknown name or a refused value costs only itself; the loop goes on to the remaining
        // keys.
        if (key == Keys.end()) {
            Log::Failure(fmt::format("{}: \"{}\" is not a setting; ignoring it", fileName, name));
        } else if (const Expected expected = key->Reader(value, settings); !expected.empty()) {
            Log::Failure(fmt::format("{}: \"{}\" must be {}; using its default", fileName, name, expected));
        }
    }
    return settings;
}

OrderedMap<std::string, std::string> Settings::DefaultAttributionTokens() {
    // These keys are also the list of those that the file may override, so a new milestone has to
    // be added here before `settings.json` can name it.
    return {
        {"TutorialCompleted", "q6zm4a"},
        {"RewardStarted", "n4yq2d"},
        {"InterStarted", "p8dv1m"},
        {"Ads20", "n2wc7g"},
        {"Ads30", "x1pt9w"},
        {"Ads40", "z8nq4t"},
        {"Hotel", "c1km6w"},
        {"Colony", "y9cd1r"},
        {"PrivateClub", "e6kx3b"},
        {"Building26", "v5ng2z"},
        {"Building27", "c7ht5v"},
        {"Building28", "b8wy5j"},
        {"Building29", "h7wz3c"},
        {"Building30", "q9hd2b"},
        {"Building31", "m7qd1x"},
        {"Building4Level3", "e3zq7x"},
        {"Building9Level3", "a3wr7y"},
        {"Building14Level3", "s6vn1e"},
        {"ConstructEvery", "h3xz6c"},
        {"PelkinCoin3", "p2hk9v"},
        {"PelkinCoin5", "a9ms2q"},
        {"PelkinCoin30", "d8jv3y"},
        {"Summit5", "m4ka8x"},
        {"Summit8", "t6bw2k"},
        {"Summit50", "w7dx3m"},
        {"Offerwall", "j4vx8n"},
        {"PurchaseRevenue", "z2gm9r"},
        {"PurchaseCount", "f3kq7c"},
        {"com.quarnix.vellmora.crystals_2", "r2xw6b"},
        {"com.quarnix.vellmora.crystals_3", "s2hc8n"},
        {"com.quarnix.vellmora.crystals_4", "b3rm8d"},
        {"com.quarnix.vellmora.crystals_5", "k9bw4e"},
        {"com.quarnix.vellmora.crystals_6", "x5hb9p"},
    };
}

}  // namespace vellmora
