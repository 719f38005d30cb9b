#pragma once

#include "platform/device/Resources.h"

namespace vellmora {

/// Resources as files under one folder. Paths can come from remote game data, so none may lead out of it.
class FolderResources final : public Resources {
public:
    explicit FolderResources(std::string folder) : _folder(std::move(folder)) {}

    /// The baked folder beside the running executable, whatever the working directory.
    static std::string BesideExecutable();

    std::optional<std::string> Read(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;

    /// The full path; none for one that leads out of the folder.
    std::optional<std::string> Locate(const std::string& path) const;

private:
    std::string _folder;
};

}  // namespace vellmora
