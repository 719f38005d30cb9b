/*
 * Reads, composes and removes the small marks that record an unfinished restore or wipe. Reading
 * takes two stages: ReadMark loads a bounded amount of text from a regular file, then ReadRestore
 * or ReadWipe interprets it. The two differ on damage: a doubtful restore mark is refused, while a
 * doubtful wipe mark still counts as a wipe. The Write functions only build the text, and putting
 * it on the disk is up to their caller.
 */
#include "desktop/storage/SaveMarks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <filesystem>

#include "desktop/storage/FileSteps.h"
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
/// Longer than any mark that the game writes, whose path cannot pass the system's bound: a larger file is no
/// mark, and need not be read whole to tell.
constexpr std::size_t MostMarkBytes = std::size_t{2} * PATH_MAX;

enum class Place { Free, Mark, Other };

// lstat looks at a link itself, not at its target. An error other than a missing file counts as
// Other, since the place is then not known to be free.
Place PlaceOf(const std::string& path) {
    struct stat found{};
    if (lstat(path.c_str(), &found) != 0) return errno == ENOENT ? Place::Free : Place::Other;
    return S_ISREG(found.st_mode) ? Place::Mark : Place::Other;
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

/// `YYYYmmdd-HHMMSS`, then perhaps `-<n>`, as `SqliteStorage::SetAside` names it.
bool IsStamp(std::string_view stamp) {
    // Only the shape is checked, not whether the digits make a real time: 12345678-123456 passes
    // with its 15 characters.
    if (stamp.size() < 15 || !IsDigits(stamp.substr(0, 8)) || stamp[8] != '-' ||
        !IsDigits(stamp.substr(9, 6))) {
        return false;
    }
    const std::string_view number = stamp.substr(15);
    if (number.empty()) return true;
    // The bound counts the dash too, so -2 and -999999 pass, while -0 and -02 do not. A bare dash
    // fails the test for digits before number[1] is looked at.
    return number[0] == '-' && number.size() <= MostNumberDigits + 1 && IsDigits(number.substr(1)) &&
           number[1] != '0';
}

/// None when the file fails.
std::optional<std::string> ReadAtMost(int file, std::size_t most) {
    std::string text;
    char buffer[4096];
    // The limit is tested before each read, so the text may pass it by up to one buffer, but even
    // an endless file stops the loop.
    while (text.size() <= most) {
        const ssize_t read = ::read(file, buffer, sizeof buffer);
        if (read == 0) break;
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return std::nullopt;
        text.append(buffer, static_cast<std::size_t>(read));
    }
    return text;
}

}  // namespace

bool IsMark(const std::string& path) {
    return PlaceOf(path) == Place::Mark;
}

std::optional<std::string> ReadMark(const std::string& path) {
    const Place place = PlaceOf(path);
    if (place == Place::Other) {
        Log::Failure(path + " is not a file, so it is no mark that the game writes; it is left alone");
    }
    if (place != Place::Mark) return std::nullopt;
    // What stood there may have changed since: the file opened is checked again.
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat opened{};
    std::optional<std::string> text;
    // O_NONBLOCK lets the open return even if a pipe has taken the file's place in the meantime,
    // and this check of the descriptor then turns the pipe away.
    if (file >= 0 && fstat(file, &opened) == 0 && S_ISREG(opened.st_mode))
        text = ReadAtMost(file, MostMarkBytes);
    if (file >= 0) close(file);
    if (!text) Log::Failure("Cannot read the mark " + path);
    return text;
}

void RemoveMark(const std::string& path) {
    if (!IsMark(path)) return;
    FileSteps::Before("remove", path);
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) Log::Failure("Cannot remove the mark " + path + ": " + error.message());
}

std::string Write(const Restore& restore) {
    return restore.Aside + '\n' + std::string(restore.FoundAFile ? FoundFile : FoundNone);
}

std::optional<Restore> ReadRestore(const std::string& save, std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view aside = text.substr(0, end);
    const std::string_view found = text.substr(end + 1);
    const std::string prefix = save + ".damaged-";
    // The path must be this save's own prefix followed by nothing but a stamp, which leaves no
    // room for a slash and so for another folder.
    if (!aside.starts_with(prefix) || !IsStamp(aside.substr(prefix.size()))) return std::nullopt;
    // The word must match to its end, so a mark cut short to "fil" is refused.
    if (found != FoundFile && found != FoundNone) return std::nullopt;
    return Restore{std::string(aside), found == FoundFile};
}

std::string Write(const Wipe& wipe) {
    std::string text(wipe.ForgetThePlayer ? Forget : Erase);
    if (wipe.Erased) text.append("\n").append(Erased);
    return text;
}

Wipe ReadWipe(const std::string& path, std::string_view text) {
    // Compares the text with the four that Write can produce, so the reader follows the writer by
    // itself. "forget", a line break and "erased" match on the last round.
    for (const bool forget : {false, true}) {
        for (const bool erased : {false, true}) {
            const Wipe wipe{forget, erased};
            if (text == Write(wipe)) return wipe;
        }
    }
    Log::Failure("The mark " + path + " is not one that the game writes; the save is erased all the same");
    // Both flags are false: the save is still to be erased, and the online services are not asked
    // to forget the player.
    return {};
}

}  // namespace vellmora::SaveMarks
