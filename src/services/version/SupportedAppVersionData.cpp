#include "services/version/SupportedAppVersionData.h"

#include <charconv>

namespace vellmora {
namespace {

constexpr size_t VersionPartCount = 3;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        parts.push_back(Trimmed(text.substr(0, end)));
    }
    return parts;
}

template <class T>
std::optional<T> ParseCount(std::string_view text) {
    T value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 0) return std::nullopt;
    return value;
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
        if (tagAndValue.size() != 2) return std::nullopt;
        const std::string_view tag = tagAndValue[0];
        const std::string_view value = tagAndValue[1];
        if (tag == "GameDataVersion") gameData = ParseCount<int>(value);
        if (tag == "AndroidVersion") android = AppVersion::Parse(value);
        if (tag == "iOSVersion") ios = AppVersion::Parse(value);
    }
    if (!gameData || !android || !ios) return std::nullopt;
    return SupportedAppVersionData{*gameData, *android, *ios};
}

}  // namespace vellmora
