#pragma once

#include <string>

namespace vellmora {

/// Facts about the device, and the favours it does for an app.
class System {
public:
    virtual ~System() = default;

    /// The two-letter code of the player's language, such as "en".
    virtual std::string Language() const = 0;
    /// The game has English and Russian, and speaks Russian where it is widely read as well.
    bool PrefersRussian() const {
        const std::string language = Language();
        return language == "ru" || language == "uk" || language == "be";
    }

    /// The player's folder, which exists and can be written. No slash at the end.
    virtual std::string DataFolder() const = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
};

}  // namespace vellmora
