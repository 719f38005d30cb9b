#pragma once

#include <string>

#include "platform/base/BoundedFile.h"
#include "platform/base/Log.h"

namespace vellmora {

/// Takes the engine log for as long as it lives: every line goes to a file, real failures to the terminal
/// too.
class LogFile {
public:
    explicit LogFile(std::string path);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

private:
    void Write(LogLevel level, std::string_view line);

    BoundedFile _file;
    /// A failure that recurs every frame is shown once.
    std::string _lastShown;
};

}  // namespace vellmora
