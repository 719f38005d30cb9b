#include "desktop/storage/FileSteps.h"

#include <utility>

namespace vellmora {

namespace {

FileSteps::Watcher& TheWatcher() {
    static FileSteps::Watcher watcher;
    return watcher;
}

}  // namespace

void FileSteps::Watch(Watcher watcher) {
    TheWatcher() = std::move(watcher);
}

void FileSteps::Before(std::string_view step, const std::string& path) {
    if (const Watcher& watcher = TheWatcher()) watcher(step, path);
}

}  // namespace vellmora
