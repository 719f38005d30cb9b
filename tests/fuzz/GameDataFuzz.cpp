/*
 * Feeds arbitrary bytes to the game data reader and, when they give data, runs the checks over it.
 */
#include <cstddef>
#include <cstdint>

#include "core/gamedata/GameDataCheck.h"
#include "core/gamedata/GameDataReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace vellmora;
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (const auto result = GameDataReader::Read(text); result.Data) GameDataCheck::Problems(*result.Data);
    return 0;
}
