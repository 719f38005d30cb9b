#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vellmora {

/// The steps that the save takes on its files, each told before it is taken, so that a test can follow their
/// order or stop at one as a kill would. Nothing watches them in the game.
class FileSteps {
public:
    /// Called on whichever thread takes the step; what it throws is thrown by the step.
    using Watcher = std::function<void(std::string_view step, const std::string& path)>;

    /// Set while no step is under way, and cleared with an empty watcher.
    static void Watch(Watcher watcher);
    static void Before(std::string_view step, const std::string& path);
};

}  // namespace vellmora
