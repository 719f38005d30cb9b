#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace vellmora {

/// The steps that the save takes on its files, so that a test can follow their order, hold a thread at one,
/// or stop at one as a kill would. Each is told by the call that takes it, just before it acts: a call left
/// out tells nothing. Nothing watches them in the game.
class FileSteps {
public:
    /// Called on whichever thread takes the step; what it throws is thrown by the step. A wait for the copy
    /// being written is told as "wait" and must not throw, since destructors wait too.
    using Watcher = std::function<void(std::string_view step, const std::string& path)>;

    /// Set while no step is under way, and cleared with an empty watcher.
    static void Watch(Watcher watcher);
    /// For a call that takes a step of its own, first thing in it.
    static void Before(std::string_view step, const std::string& path);

    /// "remove". A file that is absent already is no failure.
    static std::error_code Remove(const std::string& path);
    /// "rename", replacing what stands at `to`. Throws `SaveUnavailable`.
    static void Rename(const std::string& from, const std::string& to);
    /// "sync": brings the file to the disk, or with `O_DIRECTORY` the renames in a folder. Throws
    /// `SaveUnavailable`.
    static void Sync(const std::string& path, int flags);
    /// "mark": written whole or not at all. False, and logged, when it is not.
    static bool WriteMark(const std::string& path, std::string_view content);
};

}  // namespace vellmora
