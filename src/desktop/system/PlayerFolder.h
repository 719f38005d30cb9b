#pragma once

#include <string>

namespace vellmora {

/// The folder of the save, held against other copies of the game for as long as this object lives.
class PlayerFolder {
public:
    /// "vellmora" in the user's XDG data folder.
    static std::string DefaultPath();

    /// Makes the folder when it is missing. Throws `StartupError`, having changed nothing in it, when it
    /// cannot be written or another copy of the game holds it.
    explicit PlayerFolder(std::string path);
    PlayerFolder(const PlayerFolder&) = delete;
    PlayerFolder& operator=(const PlayerFolder&) = delete;
    ~PlayerFolder();

    const std::string& Path() const { return _path; }
    std::string File(const std::string& name) const { return _path + '/' + name; }

private:
    std::string _path;
    int _lock = -1;
};

}  // namespace vellmora
