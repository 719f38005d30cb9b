#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vellmora {

/// The baked, read-only files that come with the game. Paths are relative to their folder.
class Resources {
public:
    virtual ~Resources() = default;

    virtual std::optional<std::string> Read(const std::string& path) const = 0;

    /// The names of the files directly in a folder, sorted; none when there is no such folder.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
};

}  // namespace vellmora
