#pragma once

#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace vellmora {

/// Writes the last good copy of a save on a thread of its own, so that no frame waits for the disk. The
/// copy is written beside it and renamed into place once it is on the disk: a kill at any moment leaves
/// the old copy or the new one, whole.
class GoodCopy {
public:
    /// Collection and id, and the body.
    using Documents = std::map<std::pair<std::string, std::string>, std::string>;

    static std::string PathOf(const std::string& save) { return save + ".last-good"; }
    /// Where the copy is written before it takes the place of the old.
    static std::string DraftOf(const std::string& save) { return PathOf(save) + ".new"; }

    explicit GoodCopy(std::string save) : _save(std::move(save)) {}
    GoodCopy(const GoodCopy&) = delete;
    GoodCopy& operator=(const GoodCopy&) = delete;
    ~GoodCopy();

    /// Whether the copy that was started is still being written.
    bool IsWriting() const;
    /// Replaces a copy that waits for its turn.
    void Start(Documents documents);
    /// Waits for the copy that is being written, and logs its failure.
    void Finish();

private:
    void Work();
    /// Of the copy before.
    void Report(const std::exception_ptr& failure) const;

    std::string _save;
    /// Started with the first copy, and kept, since starting a thread costs the frame more than the copy.
    std::thread _worker;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<Documents> _next;
    bool _writing = false;
    bool _ending = false;
    std::exception_ptr _failure;
};

}  // namespace vellmora
