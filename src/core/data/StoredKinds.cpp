/*
 * Test-reads the documents of a save through a table that pairs a collection's name with a reader
 * function. A check looks the collection up and runs its reader on a document; the value is
 * dropped, and only a thrown `SaveDamaged` matters. Where a collection mixes kinds, several
 * readers are tried until one succeeds. A collection that the table lacks is logged and skipped,
 * so it does not make the save count as damaged.
 */
#include "core/data/StoredKinds.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/DiscountInfo.h"
#include "core/data/OfferwallAnalyticInfo.h"
#include "core/data/OfferwallType.h"
#include "core/store/SavedValue.h"
#include "platform/base/Log.h"

namespace vellmora {

namespace {

using Check = void (*)(const std::shared_ptr<Database>& db, const std::string& collection,
                       const std::string& id);

template <class T>
void ReadAs(const std::shared_ptr<Database>& db, const std::string& collection, const std::string& id) {
    SavedValue<T>(db, collection, id).Read();
}

template <class T>
bool ReadsAs(const std::shared_ptr<Database>& db, const std::string& collection, const std::string& id) {
    // Only `SaveDamaged` means that the document is of another kind; other exceptions pass through
    // and end the check.
    try {
        ReadAs<T>(db, collection, id);
        return true;
    } catch (const SaveDamaged&) {
        return false;
    }
}

/// For a collection whose documents hold one of a few kinds, told apart only by their keys.
template <class... Kinds>
void ReadAsOneOf(const std::shared_ptr<Database>& db, const std::string& collection, const std::string& id) {
    // The fold stops at the first kind that reads. The messages of the failed attempts are lost,
    // so the new one names the document itself.
    if (!(ReadsAs<Kinds>(db, collection, id) || ...)) {
        throw SaveDamaged(collection + "/" + id + ": expected one of the kinds that the collection holds");
    }
}

void ReadCount(const std::shared_ptr<Database>& db, const std::string& collection, const std::string& id) {
    // The crystal count alone may outgrow 32 bits.
    if (id == "Crystals") {
        ReadAs<std::int64_t>(db, collection, id);
    } else {
        ReadAs<int>(db, collection, id);
    }
}

// Names match exactly, case included. A collection without a row here goes unchecked, and each
// check of it logs a defect.
constexpr std::pair<std::string_view, Check> Kinds[] = {
    {"bools", ReadAs<bool>},
    {"flags", ReadAs<bool>},
    {"achievements", ReadAs<bool>},
    {"onceusedinapps", ReadAs<bool>},
    {"ints", ReadCount},
    {"doubles", ReadAs<double>},
    {"floats", ReadAs<float>},
    {"strings", ReadAs<std::string>},
    {"datetimes", ReadAs<DateTime>},
    {"date", ReadAs<DateTime>},
    {"timespanes", ReadAs<TimeSpan>},
    {"span", ReadAs<TimeSpan>},
    {"enums", ReadAs<OfferwallType>},
    {"lists", ReadAsOneOf<std::vector<std::string>, std::vector<int>, std::vector<bool>,
                          std::vector<OfferwallAnalyticInfo>>},
    {"discounts", ReadAs<DiscountInfo>},
    {"dictionary", ReadAs<OrderedMap<std::string, std::string>>},
    // Counts and scroll positions by their keys' names, and lists of replay counts.
    {"dbDictionary", ReadAsOneOf<OrderedMap<std::string, double>, OrderedMap<std::string, std::int64_t>,
                                 OrderedMap<std::string, std::vector<std::int64_t>>>},
};

Check KindOf(std::string_view collection) {
    for (const auto& [name, check] : Kinds) {
        if (name == collection) return check;
    }
    return nullptr;
}

}  // namespace

void CheckStoredKinds(const std::shared_ptr<Database>& db) {
    for (const std::string& collection : db->Collections()) {
        const Check check = KindOf(collection);
        if (check == nullptr) {
            Log::Defect("The save holds the collection " + collection + ", of no known kind");
            continue;
        }
        // The first damaged document ends the whole check through its exception, so the ones after
        // it are not read.
        for (const std::string& id : db->Ids(collection)) check(db, collection, id);
    }
}

void CheckStoredKind(const std::shared_ptr<Database>& db, const std::string& collection,
                     const std::string& id) {
    const Check check = KindOf(collection);
    if (check == nullptr) {
        Log::Defect("The game wrote the collection " + collection + ", of no known kind");
        return;
    }
    check(db, collection, id);
}

}  // namespace vellmora
