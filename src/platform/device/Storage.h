#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"

namespace vellmora {

/// What the file holds is not a save that the game could have written.
class SaveDamaged : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The file may well be sound, but it is out of reach: locked, forbidden or on a failing disk.
class SaveUnavailable : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One file of documents, each a JSON text under a collection and an id. Once it is closed, writes reach
/// nothing but memory.
class Database {
public:
    virtual ~Database() = default;

    /// Both see the writes that are not yet committed.
    virtual std::optional<std::string> Find(const std::string& collection, const std::string& id) const = 0;
    virtual std::vector<std::string> Ids(const std::string& collection) const = 0;
    /// The collections that hold a document.
    virtual std::vector<std::string> Collections() const = 0;

    /// Due until `Storage::Commit` has brought it into the file.
    virtual void Upsert(const std::string& collection, const std::string& id, std::string body) = 0;
    /// Nothing is due: every write so far is in the file. Never so without a file.
    virtual bool IsCommitted() const = 0;

    /// Makes what is committed the last good copy.
    virtual void KeepGoodCopy() = 0;

    /// Drops every collection, removes the last good copy and closes. False when the file refused: it then
    /// holds all it held, and what was due as well.
    virtual bool Wipe() = 0;
    /// Commits and closes.
    virtual void Close() = 0;
    /// Closes without touching the file: what is due is lost.
    virtual void Abandon() = 0;
};

class Storage {
public:
    virtual ~Storage() = default;

    virtual bool Exists(const std::string& path) const = 0;

    /// Creates a missing file. Throws `SaveDamaged` or `SaveUnavailable`.
    virtual std::shared_ptr<Database> Open(const std::string& path) = 0;

    /// Renames a closed file to `<path>.damaged-<time>`. Throws `SaveUnavailable`.
    virtual void SetAside(const std::string& path, DateTime now) = 0;
    /// Puts the last good copy in the place of a file that was set aside; false when there is none. Throws
    /// `SaveUnavailable`.
    virtual bool RestoreGoodCopy(const std::string& path) = 0;

    /// Makes the writes since the last call one transaction. The engine calls it at the end of every frame.
    /// Writes that fail stay due for a later call.
    virtual void Commit() = 0;
};

}  // namespace vellmora
