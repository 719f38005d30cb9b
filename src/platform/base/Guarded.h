#pragma once

namespace vellmora {

/// Logs the exception being handled as a defect.
void LogEscapedException() noexcept;

/// Runs a callback so that an exception ends that call only.
template <class F>
void Guarded(const F& call) noexcept {
    try {
        call();
    } catch (...) {
        LogEscapedException();
    }
}

}  // namespace vellmora
