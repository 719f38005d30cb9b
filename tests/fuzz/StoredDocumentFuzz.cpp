/*
 * Stores arbitrary text as the body of a document and reads it back as each of the listed types,
 * every time in a new in-memory database. Text refused as damaged is a fair outcome; a value that
 * was read must come through writing and reading unchanged.
 */
#include <cstdlib>

#include "core/data/DiscountInfo.h"
#include "core/data/OfferwallAnalyticInfo.h"
#include "core/data/OfferwallType.h"
#include "core/store/MemoryDatabase.h"
#include "core/store/SavedValue.h"

namespace vellmora {
namespace {

/// Any text is either refused as damage or gives a value that the game can write and read again.
template <class T>
void ReadAs(const std::string& body) {
    const auto db = std::make_shared<MemoryDatabase>();
    db->Upsert("fuzz", "key", body);
    const SavedValue<T> document(db, "fuzz", "key");
    T value{};
    // Only this first read may report damage. Thrown by the later read of the game's own output,
    // the same exception would escape and end the run.
    try {
        value = document.Read();
    } catch (const SaveDamaged&) {
        return;
    }
    document.Write(value);
    const auto written = db->Find("fuzz", "key");
    document.Write(document.Read());
    // Compares the two written texts, not the input, which may spell the same value differently.
    if (db->Find("fuzz", "key") != written) std::abort();
}

template <class... Kinds>
void ReadAsEach(const std::string& body) {
    (ReadAs<Kinds>(body), ...);
}

}  // namespace
}  // namespace vellmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace vellmora;
    ReadAsEach<bool, int, std::int64_t, double, float, DateTime, TimeSpan, std::string, OfferwallType,
               DiscountInfo, std::vector<bool>, std::vector<std::string>, std::vector<OfferwallAnalyticInfo>,
               OrderedMap<std::string, std::string>, OrderedMap<ItemInfoTypes, float>,
               OrderedMap<int, std::vector<std::uint32_t>>>(std::string(bytes, bytes + size));
    return 0;
}
