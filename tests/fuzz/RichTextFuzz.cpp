/*
 * Parses arbitrary bytes as rich text and aborts if the result outgrows the input.
 */
#include <cstdint>
#include <cstdlib>

#include "platform/engine/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (vellmora::ParseRichText({reinterpret_cast<const char*>(data), size}).size() > size) std::abort();
    return 0;
}
