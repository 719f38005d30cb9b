#pragma once

#include <vector>

#include "core/reactive/ActionDisposable.h"

namespace vellmora {

/// Owns subscriptions and ends them together, at the latest when it goes itself.
class ConnectionCollector {
public:
    ConnectionCollector() = default;
    ConnectionCollector(const ConnectionCollector&) = delete;
    ConnectionCollector& operator=(const ConnectionCollector&) = delete;
    ~ConnectionCollector();

    void Add(ActionDisposable handle) { _disposables.push_back(std::move(handle)); }
    void operator+=(ActionDisposable handle) { Add(std::move(handle)); }

    /// Disposes the handles in the order added. The collector stays usable.
    void Dispose();

private:
    std::vector<ActionDisposable> _disposables;
};

}  // namespace vellmora
