#pragma once

#include "desktop/system/FolderResources.h"
#include "platform/device/System.h"

namespace vellmora {

class DesktopSystem final : public System {
public:
    DesktopSystem(std::string dataFolder, const FolderResources& resources)
        : _dataFolder(std::move(dataFolder)), _resources(resources) {}

    std::string Language() const override;
    std::string DataFolder() const override { return _dataFolder; }

    /// Opens web and store addresses, and "resource:" followed by the path of a page that comes with the
    /// game.
    void OpenUrl(const std::string& url) override;
    void CopyToClipboard(const std::string& text) override;

private:
    std::string _dataFolder;
    const FolderResources& _resources;
};

}  // namespace vellmora
