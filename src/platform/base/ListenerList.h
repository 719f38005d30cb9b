#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vellmora {

using Action = std::function<void()>;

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
        auto entry = std::make_shared<const Listener>(std::move(listener));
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
        for (const auto& listener : *snapshot) (*listener)(args...);
    }

    std::size_t Count() const { return _slot ? (*_slot)->size() : 0; }

private:
    using Entries = std::vector<std::shared_ptr<const Listener>>;
    using Snapshot = std::shared_ptr<Entries>;

    static void Edit(Snapshot& snapshot, const auto& change) {
        const bool beingDelivered = snapshot.use_count() > 1;
        if (beingDelivered) snapshot = std::make_shared<Entries>(*snapshot);
        change(*snapshot);
    }

    std::shared_ptr<Snapshot> _slot;
};

}  // namespace vellmora
