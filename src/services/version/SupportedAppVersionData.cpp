/*
 * Reads the supported versions from a text such as
 * "GameDataVersion:12|AndroidVersion:1.4.0|iOSVersion:1.4.2", whose entries may stand in any
 * order. The result is complete or absent: a malformed entry or a missing value gives nothing.
 */
#include "services/version/SupportedAppVersionData.h"

#include <utility>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace vellmora {
namespace {

constexpr size_t VersionPartCount = 3;

template <class T>
std::optional<T> ParseCount(std::string_view text) {
    const std::optional<int> value = ParseInt(Trim(text));
    // Zero is allowed. The range test comes before the cast, so 40000 is refused for int16_t
    // instead of wrapping to a negative number.
    if (!value || *value < 0 || !std::in_range<T>(*value)) return std::nullopt;
    return static_cast<T>(*value);
}

}  // namespace

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    AppVersion version;
    for (const std::string_view digits : Split(text, '.')) {
        const auto part = ParseCount<int16_t>(digits);
        if (!part) return std::nullopt;
        version.Parts.push_back(*part);
    }
    if (version.Parts.size() != VersionPartCount) return std::nullopt;
    return version;
}

std::optional<SupportedAppVersionData> SupportedAppVersionData::Parse(std::string_view text) {
    std::optional<int> gameData;
    std::optional<AppVersion> android;
    std::optional<AppVersion> ios;
    for (const std::string_view entry : Split(text, '|')) {
        const auto tagAndValue = Split(entry, ':');
        // Every entry needs exactly one colon, even one whose tag is unknown; such an entry is
        // otherwise skipped.
        if (tagAndValue.size() != 2) return std::nullopt;
        const std::string_view tag = Trim(tagAndValue[0]);
        const std::string_view value = tagAndValue[1];
        // If a tag occurs twice the later entry wins, and a later one that fails to parse clears
        // the earlier value.
        if (tag == "GameDataVersion") gameData = ParseCount<int>(value);
        if (tag == "AndroidVersion") android = AppVersion::Parse(value);
        if (tag == "iOSVersion") ios = AppVersion::Parse(value);
    }
    if (!gameData || !android || !ios) return std::nullopt;
    return SupportedAppVersionData{*gameData, *android, *ios};
}

}  // namespace vellmora
