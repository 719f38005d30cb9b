/*
 * Passes each line with its level to the one current sink, or to stderr when none is set.
 */
#include "platform/base/Log.h"

#include <fmt/core.h>

namespace vellmora {

namespace {

Log::Sink& CurrentSink() {
    // Built on first use, so that code running before `main` can log too.
    static Log::Sink sink;
    return sink;
}

void Write(LogLevel level, std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(level, line);
    } else if (level != LogLevel::Trace) {
        fmt::print(stderr, "{}\n", line);
    }
}

}  // namespace

void Log::Trace(std::string_view line) {
    Write(LogLevel::Trace, line);
}

void Log::Failure(std::string_view line) {
    Write(LogLevel::Failure, line);
}

void Log::Defect(std::string_view line) {
    Write(LogLevel::Defect, line);
}

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

}  // namespace vellmora
