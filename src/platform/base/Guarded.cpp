/*
 * Rethrows the exception being handled to learn its type, so it must be called from within a catch
 * block; otherwise the bare throw ends the program.
 */
#include "platform/base/Guarded.h"

#include <exception>
#include <string>

#include "platform/base/Log.h"

namespace vellmora {

void LogEscapedException() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Defect(std::string("Exception: ") + error.what());
    } catch (...) {
        Log::Defect("Exception of an unknown kind");
    }
}

}  // namespace vellmora
