#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellmora {

/// None when the file is absent or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Makes the file's folder when it is missing. A crash or a full disk leaves the old content or the new,
/// never a mixture. The draft beside it is always a new file, so a link in its place is replaced, never
/// followed. A failure is logged.
bool WriteFileAtomically(const std::string& path, std::string_view content);

/// A file that is absent already is no failure.
void RemoveFile(const std::string& path);

}  // namespace vellmora
