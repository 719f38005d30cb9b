#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/store/IUpdatable.h"
#include "platform/device/Storage.h"

namespace vellmora {

/// The values that one save pass writes. A value made on the group joins it, so none can be forgotten; it
/// must live as long as the group is used.
class SaveGroup {
public:
    explicit SaveGroup(std::shared_ptr<Database> db) : _db(std::move(db)) {}

    const std::shared_ptr<Database>& Db() const { return _db; }
    void Join(IUpdatable& value) { _values.push_back(&value); }

    void SaveAll() {
        for (IUpdatable* value : _values) value->SaveData();
    }

private:
    std::shared_ptr<Database> _db;
    std::vector<IUpdatable*> _values;
};

}  // namespace vellmora
