/*
 * Parses arbitrary bytes as version data. The result is dropped, so only a crash or escaping
 * exception counts.
 */
#include <cstddef>
#include <cstdint>

#include "services/version/SupportedAppVersionData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace vellmora;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    SupportedAppVersionData::Parse(text);
    return 0;
}
