#include "desktop/system/DesktopSystem.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace vellmora {

namespace {

constexpr std::string_view ResourceScheme = "resource:";

/// The two letters that open a locale or language name such as "uk_UA.UTF-8"; empty for "C" and the like.
std::string LanguageCode(std::string_view name) {
    const std::string_view code = name.substr(0, name.find_first_of("_.@:"));
    return code.size() == 2 ? ToLower(code) : "";
}

/// No shell is involved, so the target is one argument whatever it holds.
void OpenWithDesktop(std::string target) {
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments = {opener.data(), target.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Failure(
            fmt::format("Cannot open the link: {}: {}", opener, std::generic_category().message(error)));
        return;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

std::string DesktopSystem::Language() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        const std::string locale = LanguageCode(value);
        if (locale.empty()) return "en";
        // The desktop's list of preferred languages goes before the locale, as it does for every translated
        // program, unless the locale is the plain one.
        const char* preferred = std::getenv("LANGUAGE");
        const std::string first = preferred != nullptr ? LanguageCode(preferred) : "";
        return first.empty() ? locale : first;
    }
    return "en";
}

void DesktopSystem::OpenUrl(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://")) {
        return OpenWithDesktop(url);
    }
    if (url.starts_with(ResourceScheme)) {
        if (const auto page = _resources.Locate(url.substr(ResourceScheme.size())))
            return OpenWithDesktop(*page);
    }
    Log::Failure("Cannot open the link: it is not a web address");
}

void DesktopSystem::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Failure(fmt::format("Cannot copy: {}", SDL_GetError()));
}

}  // namespace vellmora
