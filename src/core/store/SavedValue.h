/*
 * Ties a value of type T to one document, addressed by collection and id. Nothing is cached:
 * Read() fetches and decodes the text each time, and Write() encodes the value and upserts it.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/store/PayloadReader.h"
#include "core/store/PayloadWriter.h"
#include "platform/device/Storage.h"

namespace vellmora {

/// The document that holds one value of the save.
template <class T>
class SavedValue {
public:
    SavedValue(std::shared_ptr<Database> db, std::string collection, std::string id)
        : _db(std::move(db)), _collection(std::move(collection)), _id(std::move(id)) {}

    const std::string& Id() const { return _id; }

    /// Throws `SaveDamaged` when the document holds something of another kind.
    T Read(T whenAbsent = {}) const {
        const auto body = _db->Find(_collection, _id);
        if (!body) return whenAbsent;
        // Starts from T's own defaults, so a member missing from the document gets those and not
        // the ones in whenAbsent.
        T value{};
        try {
            PayloadReader::Document(*body, [&](PayloadReader payload) { payload.Read(value); });
        } catch (const SaveDamaged& damage) {
            // The decoder knows only what it expected, so the address is added here to tell which
            // document is damaged.
            throw SaveDamaged(_collection + "/" + _id + ": " + damage.what());
        }
        return value;
    }

    void Write(const T& value) const {
        _db->Upsert(_collection, _id,
                    PayloadWriter::Document(_id, [&](PayloadWriter payload) { payload.Write(value); }));
    }

private:
    std::shared_ptr<Database> _db;
    std::string _collection;
    std::string _id;
};

}  // namespace vellmora
