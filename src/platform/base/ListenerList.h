#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace vellmora {

using Action = std::function<void()>;

/// The registrations alive in all lists together, so that listeners that screens leave behind can be seen
/// piling up.
class ListenerCensus {
public:
    ListenerCensus() { _live.fetch_add(1, std::memory_order_relaxed); }
    ListenerCensus(const ListenerCensus&) = delete;
    ListenerCensus& operator=(const ListenerCensus&) = delete;
    ~ListenerCensus() { _live.fetch_sub(1, std::memory_order_relaxed); }

    static std::size_t Live() { return _live.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<std::size_t> _live = 0;
};

/// Callbacks in the order of their registration. A delivery works on the list as it stood when the delivery
/// began, so listeners may add and remove others, or destroy the list's owner.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    /// Returns the action that removes this registration. It may be run twice, and after the list is gone.
    Action Add(Listener listener) {
        if (!_slot) _slot = std::make_shared<Snapshot>(std::make_shared<Entries>());
        auto entry = std::make_shared<const Entry>(std::move(listener));
        Edit(*_slot, [&](Entries& entries) { entries.push_back(entry); });
        return [weakSlot = std::weak_ptr(_slot), weakEntry = std::weak_ptr(entry)] {
            const auto slot = weakSlot.lock();
            const auto gone = weakEntry.lock();
            if (slot && gone) Edit(*slot, [&](Entries& entries) { std::erase(entries, gone); });
        };
    }

    void Invoke(Args... args) const {
        if (!_slot) return;
        const Snapshot snapshot = *_slot;
        for (const auto& entry : *snapshot) entry->Call(args...);
    }

    std::size_t Count() const { return _slot ? (*_slot)->size() : 0; }

private:
    struct Entry {
        explicit Entry(Listener call) : Call(std::move(call)) {}
        Listener Call;
        ListenerCensus Counted;
    };
    using Entries = std::vector<std::shared_ptr<const Entry>>;
    using Snapshot = std::shared_ptr<Entries>;

    static void Edit(Snapshot& snapshot, const auto& change) {
        const bool beingDelivered = snapshot.use_count() > 1;
        if (beingDelivered) snapshot = std::make_shared<Entries>(*snapshot);
        change(*snapshot);
    }

    std::shared_ptr<Snapshot> _slot;
};

}  // namespace vellmora
