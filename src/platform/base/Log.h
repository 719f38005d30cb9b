#pragma once

#include <functional>
#include <string_view>

namespace vellmora {

enum class LogLevel {
    /// What the game did. Goes to the log file only.
    Trace,
    /// The world let the game down (a full disk, a bad setting) and the game went on.
    Failure,
    /// The game is at fault: an escaped exception, a missing asset. Fails a test.
    Defect,
};

/// The engine log. Main thread only.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Trace(std::string_view line);
    static void Failure(std::string_view line);
    static void Defect(std::string_view line);

    /// Without a sink, failures and defects go to the terminal and traces nowhere.
    static void SetSink(Sink sink);
};

/// How a trace writes a flag, so that every line reads the same.
constexpr std::string_view LogFlag(bool value) {
    return value ? "True" : "False";
}

}  // namespace vellmora
