#pragma once

#include "core/reactive/Stream.h"
#include "core/store/SavedValue.h"
#include "platform/base/EnumNames.h"

namespace vellmora {

/// One persisted boolean per member of an enumeration, each a document under the member's name. Nothing is
/// cached and nothing waits for the save pass.
template <NamedEnum TEnum>
class Flags {
public:
    Flags(std::shared_ptr<Database> db, std::string collectionId)
        : _db(std::move(db)), _collection(std::move(collectionId)) {}

    bool Is(TEnum key) const { return DocumentOf(key).Read(); }

    void Set(TEnum key, bool value) {
        DocumentOf(key).Write(value);
        _changeStream.Send();
    }

    /// Signals after every `Set`.
    IEmptyStream& ChangeStream() { return _changeStream; }

private:
    SavedValue<bool> DocumentOf(TEnum key) const { return {_db, _collection, std::string(NameOf(key))}; }

    std::shared_ptr<Database> _db;
    std::string _collection;
    EmptyStream _changeStream;
};

}  // namespace vellmora
