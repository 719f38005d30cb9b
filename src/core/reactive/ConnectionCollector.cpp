#include "core/reactive/ConnectionCollector.h"

#include <utility>

#include "platform/base/Guarded.h"

namespace vellmora {

ConnectionCollector::~ConnectionCollector() {
    Guarded([this] { Dispose(); });
}

void ConnectionCollector::Dispose() {
    // Releasing a hold calls listeners, which may add to this collector or dispose it again.
    const auto handles = std::exchange(_disposables, {});
    try {
        for (const auto& handle : handles) handle.Dispose();
    } catch (...) {
        _disposables.insert(_disposables.begin(), handles.begin(), handles.end());
        throw;
    }
}

}  // namespace vellmora
