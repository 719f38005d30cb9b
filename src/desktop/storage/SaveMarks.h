#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellmora {

/// What the marks beside a save hold while a restore or a wipe is under way. A mark is honoured only in the
/// form that the game writes it: a damaged disk or a hand may leave anything there.
namespace SaveMarks {

/// Only a regular file is a mark. Anything else in a mark's place, a folder or a link, the game never wrote:
/// it is left alone, and the save is treated as if nothing stood there.
bool IsMark(const std::string& path);
/// None where no mark stands; anything else in its place is logged. Never follows a link, nor waits on a
/// pipe.
std::optional<std::string> ReadMark(const std::string& path);
/// Leaves alone what stands in a mark's place and is not one.
void RemoveMark(const std::string& path);

/// The mark of a restore.
struct Restore {
    /// Where the save goes: `<save>.damaged-<time>`, in its folder.
    std::string Aside;
    /// Whether a file stood in the save's place when the restore began; without one, the file in its place
    /// once the mark is found is the copy, already restored.
    bool FoundAFile = false;
};

std::string Write(const Restore& restore);
/// None unless `text` is whole and names a file beside `save`.
std::optional<Restore> ReadRestore(const std::string& save, std::string_view text);

/// The mark of a wipe.
struct Wipe {
    /// The online services are to forget the player once the save is erased.
    bool ForgetThePlayer = false;
    /// The save is erased; only the copies that could not be removed, and the forgetting, are left.
    bool Erased = false;
};

std::string Write(const Wipe& wipe);
/// Only a wipe that the player asked for writes this mark, so one that is not whole still means "erase".
/// That case is logged.
Wipe ReadWipe(const std::string& path, std::string_view text);

}  // namespace SaveMarks

}  // namespace vellmora
