#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vellmora {

using Path = std::filesystem::path;

/// Like everything in this tool, these throw std::runtime_error with a message meant for the artist.
std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view content);

/// The SVG files directly in `folder`, by name; none when there is no such folder.
std::vector<Path> SheetsIn(const Path& folder);

}  // namespace vellmora
