/*
 * Formats arbitrary bytes as a localised text.
 */
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/gamedata/Gd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace vellmora;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    Gd data;
    data.LocalItems["key"].En = text;
    // Covers text beyond ASCII, the lowest 64-bit integer, a huge double and not-a-number.
    const FormatArg args[] = {"ёж", 7, INT64_MIN, -0.5, 1.7e308, std::numeric_limits<double>::quiet_NaN()};
    data.Text("key", true, args);
    return 0;
}
