#pragma once

#include "core/reactive/IEmptyStream.h"
#include "platform/base/Lifetime.h"

namespace vellmora {

/// A flag that is on while anybody holds it.
class RxBool final : public IEmptyStream, public Mortal {
public:
    /// Holds the flag on until the handle is disposed.
    ActionDisposable Affect();
    bool Active() const { return _holders > 0; }

    /// At every switch, on or off.
    ActionDisposable Listen(Action action) override;
    /// At once and at every switch.
    ActionDisposable Bind(std::function<void(bool)> onSwitch);

private:
    int _holders = 0;
    ListenerList<bool> _onSwitch;
};

}  // namespace vellmora
