#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellmora {

/// One file of documents, each a JSON text under a collection and an id.
class Database {
public:
    virtual ~Database() = default;

    /// Sees the writes that are not yet committed.
    virtual std::optional<std::string> Find(const std::string& collection, const std::string& id) = 0;
    virtual void Upsert(const std::string& collection, const std::string& id, std::string body) = 0;
    virtual std::vector<std::string> Collections() = 0;
    virtual void DropCollection(const std::string& collection) = 0;

    /// Commits and closes.
    virtual void Close() = 0;
};

class Storage {
public:
    virtual ~Storage() = default;

    virtual std::shared_ptr<Database> Open(const std::string& path) = 0;

    /// Makes the writes since the last call one transaction. The engine calls it at the end of every frame.
    virtual void Commit() = 0;
};

}  // namespace vellmora
