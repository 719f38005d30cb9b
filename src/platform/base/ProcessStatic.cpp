/*
 * Keeps the reset callbacks and runs them in the order of registration.
 */
#include "platform/base/ProcessStatic.h"

#include <vector>

namespace vellmora {

namespace {

std::vector<std::function<void()>>& Resets() {
    // Built on first use, since statics register from their constructors, in whatever order files
    // are initialized.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void ProcessStatics::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ProcessStatics::ResetAll() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace vellmora
