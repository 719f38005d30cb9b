#pragma once

#include <map>
#include <string>

namespace vellmora {

/// Integers by key, kept in a file beside the save. A progress wipe leaves them alone.
class Preferences {
public:
    /// A file that is absent or damaged holds nothing.
    explicit Preferences(std::string path);

    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);

    /// Writes the file when a value has changed. After a failure the change stays due.
    void Save();

private:
    std::string _path;
    std::map<std::string, int> _values;
    bool _dirty = false;
};

}  // namespace vellmora
