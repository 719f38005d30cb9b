/*
 * Makes itself the log's sink, so that logged lines reach Write, which stamps each for the file
 * and decides whether the terminal shows it.
 */
#include "desktop/system/LogFile.h"

#include <fmt/chrono.h>

#include <iostream>

namespace vellmora {

namespace {

std::string_view Label(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return "trace";
        case LogLevel::Failure: return "failure";
        case LogLevel::Defect: return "defect";
    }
    return {};
}

}  // namespace

LogFile::LogFile(std::string path) : _file(std::move(path)) {
    Log::SetSink([this](LogLevel level, std::string_view line) { Write(level, line); });
}

LogFile::~LogFile() {
    // The sink holds this object's address, so it must go before the members do.
    Log::SetSink(nullptr);
}

void LogFile::Write(LogLevel level, std::string_view line) {
    _file.Append(fmt::format("{:%F %T} {:7} {}", fmt::localtime(std::time(nullptr)), Label(level), line));
    // Only the last shown line is remembered: failures A, A, B, A print as A, B, A.
    if (level == LogLevel::Trace || line == _lastShown) return;
    _lastShown = line;
    std::cerr << line << '\n';
}

}  // namespace vellmora
