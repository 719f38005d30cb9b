#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/DateTime.h"

namespace vellmora {

/// What the file holds is not a save that the game could have written.
class SaveDamaged : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Why the writes that are due do not reach the file, or why the file is out of reach.
enum class SaveTrouble { None, DiskFull, Locked, DiskFailing };

/// The file may well be sound, but it is out of reach: locked, forbidden, on a full disk or on a failing one.
class SaveUnavailable : public std::runtime_error {
public:
    explicit SaveUnavailable(const std::string& what, SaveTrouble why = SaveTrouble::DiskFailing)
        : runtime_error(what), _why(why) {}

    /// Never `None`.
    SaveTrouble Why() const { return _why; }

private:
    SaveTrouble _why;
};

class Database;

/// A document's collection and id.
using DocumentAddress = std::pair<std::string, std::string>;

/// Throws `SaveDamaged` when the document is not one that the game could have written.
using DocumentCheck = std::function<void(const std::shared_ptr<Database>& db, const std::string& collection,
                                         const std::string& id)>;

/// Loads every document as play reads it. Throws `SaveDamaged` when one is not what the game could have
/// written.
using SaveCheck = std::function<void(const std::shared_ptr<Database>& db)>;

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
    /// From a commit that failed until one succeeds. What is due meanwhile stays due and is tried again, so
    /// nothing of the play in between is lost unless the game is killed.
    virtual SaveTrouble Trouble() const = 0;

    /// Makes what is committed the last good copy, at once or when the next commit has written what is due,
    /// without holding up the frame, once `check` has passed on every document written since the file opened
    /// or since the last copy: what it held at open is the caller's to check first. A copy that fails keeps
    /// the one before.
    virtual void KeepGoodCopy(const DocumentCheck& check) = 0;

    /// Drops every document but those at `kept`, which stay as committed, removes the last good copy and
    /// closes. False when the file refused: it then holds all it held, and what was due as well. Never
    /// throws. A kill before its end leaves the wipe to `Storage::Resume`; so does `forgetThePlayer`, which
    /// the next start is to carry out and then end with `Storage::EndWipe`.
    virtual bool Wipe(bool forgetThePlayer, const std::vector<DocumentAddress>& kept = {}) = 0;
    /// Commits and closes.
    virtual void Close() = 0;
    /// Closes without touching the file: what is due is lost.
    virtual void Abandon() = 0;
};

class Storage {
public:
    virtual ~Storage() = default;

    virtual bool Exists(const std::string& path) const = 0;

    /// Keeps every other copy of the game off the file and all beside it while the result lives, so that a
    /// failed open, its restore and the open that follows are one; what `Open` gives holds it too. Throws
    /// `SaveUnavailable` when another holds it.
    virtual std::shared_ptr<void> Hold(const std::string& path) = 0;

    /// Creates a missing file. Throws `SaveDamaged` or `SaveUnavailable`.
    virtual std::shared_ptr<Database> Open(const std::string& path) = 0;

    /// Renames a closed file to `<path>.damaged-<time>` and puts the last good copy in its place, once
    /// `check` has loaded the copy whole: false when there is none. A copy that fails is kept too, renamed
    /// likewise. A kill at any moment of it leaves what `Resume` finishes. Throws `SaveUnavailable`.
    virtual bool SetAside(const std::string& path, DateTime now, const SaveCheck& check) = 0;

    /// What a start finds that the last run left unfinished.
    struct Unfinished {
        /// None, or a file set aside: whether the last good copy is in its place. A missing file beside a
        /// copy counts as one set aside.
        std::optional<bool> Restored;
        /// The file was found missing rather than damaged, so nothing of it need have been set aside.
        bool WasMissing = false;
        /// A wipe was finished, and the player had asked for the online services to forget them as well.
        bool ForgetThePlayer = false;
    };
    /// Finishes what a kill cut short, before the file opens; a locked file is left alone. `check` is that of
    /// `SetAside`, and `kept` what a wipe keeps, as in `Database::Wipe`. Throws `SaveUnavailable`, also when
    /// a wipe that was cut short is refused: what the player asked to erase is not played on, and the wipe
    /// stays due.
    virtual Unfinished Resume(const std::string& path, DateTime now, const SaveCheck& check,
                              const std::vector<DocumentAddress>& kept) = 0;
    /// The player is forgotten, and nothing of the wipe remains to be done.
    virtual void EndWipe(const std::string& path) = 0;

    /// Makes the writes since the last call one transaction. The engine calls it at the end of every frame.
    /// Writes that fail stay due for a later call.
    virtual void Commit() = 0;
};

}  // namespace vellmora
