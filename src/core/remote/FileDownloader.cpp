/*
 * Fetches a file over the network while the calling thread waits. A failure becomes a log line and
 * an empty string, so callers cannot tell it from a file that is really empty.
 */
#include "core/remote/FileDownloader.h"

#include "platform/base/Log.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/device/Settings.h"

namespace vellmora {

const std::string& FileDownloader::FilesServer() {
    return Device().Settings.FilesServer;
}

std::string FileDownloader::DownloadFile(const std::string& uri) {
    constexpr int TimeoutMilliseconds = 3000;
    HttpResult result = Device().Network.GetBlocking(uri, TimeoutMilliseconds);
    if (!result.Body) Log::Failure("The download failed: " + result.Error);
    return std::move(result.Body).value_or("");
}

}  // namespace vellmora
