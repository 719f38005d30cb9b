#pragma once

#include "core/reactive/ActionDisposable.h"

namespace vellmora {

/// Anything that signals.
class IEmptyStream {
public:
    virtual ~IEmptyStream() = default;

    /// Persisted values also call the action at once; cells, streams and flags do not.
    virtual ActionDisposable Listen(Action action) = 0;
};

/// Stands in for a source that does not exist.
class VoidStream final : public IEmptyStream {
public:
    static VoidStream Instance;

    ActionDisposable Listen(Action /*action*/) override { return {}; }
};

inline VoidStream VoidStream::Instance;

}  // namespace vellmora
