#include "desktop/storage/SaveMarks.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Log.h"

namespace vellmora::SaveMarks {

namespace {

constexpr std::string_view FoundFile = "file";
constexpr std::string_view FoundNone = "none";
constexpr std::string_view Erase = "erase";
constexpr std::string_view Forget = "forget";
constexpr std::string_view Erased = "erased";
/// A number that tells apart two saves set aside in the same second; far more than any folder holds.
constexpr std::size_t MostNumberDigits = 6;

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

/// `YYYYmmdd-HHMMSS`, then perhaps `-<n>`, as `SqliteStorage::SetAside` names it.
bool IsStamp(std::string_view stamp) {
    if (stamp.size() < 15 || !IsDigits(stamp.substr(0, 8)) || stamp[8] != '-' ||
        !IsDigits(stamp.substr(9, 6))) {
        return false;
    }
    const std::string_view number = stamp.substr(15);
    if (number.empty()) return true;
    return number[0] == '-' && number.size() <= MostNumberDigits + 1 && IsDigits(number.substr(1)) &&
           number[1] != '0';
}

}  // namespace

std::string Write(const Restore& restore) {
    return restore.Aside + '\n' + std::string(restore.FoundAFile ? FoundFile : FoundNone);
}

std::optional<Restore> ReadRestore(const std::string& save, std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view aside = text.substr(0, end);
    const std::string_view found = text.substr(end + 1);
    const std::string prefix = save + ".damaged-";
    if (!aside.starts_with(prefix) || !IsStamp(aside.substr(prefix.size()))) return std::nullopt;
    if (found != FoundFile && found != FoundNone) return std::nullopt;
    return Restore{std::string(aside), found == FoundFile};
}

std::string Write(const Wipe& wipe) {
    std::string text(wipe.ForgetThePlayer ? Forget : Erase);
    if (wipe.Erased) text.append("\n").append(Erased);
    return text;
}

Wipe ReadWipe(const std::string& path, std::string_view text) {
    for (const bool forget : {false, true}) {
        for (const bool erased : {false, true}) {
            const Wipe wipe{forget, erased};
            if (text == Write(wipe)) return wipe;
        }
    }
    Log::Failure("The mark " + path + " is not one that the game writes; the save is erased all the same");
    return {};
}

}  // namespace vellmora::SaveMarks
