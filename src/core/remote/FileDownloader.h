#pragma once

#include <string>

namespace vellmora {

class FileDownloader {
public:
    /// The content server's base address.
    static const std::string& FilesServer();

    /// Blocks for up to three seconds. A failure is logged and gives no bytes.
    static std::string DownloadFile(const std::string& uri);
};

}  // namespace vellmora
