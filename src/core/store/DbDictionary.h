#pragma once

#include "core/reactive/IEmptyStream.h"
#include "core/store/SaveGroup.h"
#include "core/store/SavedValue.h"
#include "core/store/WriteRules.h"
#include "platform/base/OrderedMap.h"

namespace vellmora {

/// A persisted, observable map, kept whole in one document and written by the `WriteRules`.
template <class TKey, class TValue>
class DbDictionary final : public IEmptyStream, public WriteRules {
public:
    using Map = OrderedMap<TKey, TValue>;
    using RowCallback = std::function<void(const TKey&, const TValue&)>;
    using ChangeCallback = std::function<void(const TKey&, const TValue& old, const TValue& now)>;

    DbDictionary(SaveGroup& group, std::string collectionId, std::string key)
        : _document(group.Db(), std::move(collectionId), std::move(key)), _map(_document.Read()) {
        group.Join(*this);
    }

    int Count() const { return static_cast<int>(_map.size()); }
    bool ContainsKey(const TKey& key) const { return _map.Contains(key); }
    /// Throws when the key is absent.
    const TValue& operator[](const TKey& key) const { return _map.At(key); }
    auto begin() const { return _map.begin(); }
    auto end() const { return _map.end(); }

    /// The map, to change in place. Nobody is told, and nothing is due: call `ForceSetSave`.
    Map& Dict() { return _map; }

    /// Adds the row when it is absent; its old value then counts as zero.
    void Set(TKey key, TValue value) {
        const bool added = !ContainsKey(key);
        const TValue old = std::exchange(_map[key], value);
        const bool changed = !IsSamePayload(old, value);
        if (changed) _onChange.Invoke(key, old, value);
        Assigned(changed || added);
    }

    /// Does nothing when the key is present.
    void Add(TKey key, TValue value) {
        if (ContainsKey(key)) return;
        _map[key] = value;
        _onChange.Invoke(key, TValue{}, value);
        Assigned(true);
    }

    /// At once and on every change.
    ActionDisposable Listen(Action action) override {
        action();
        return ListenUpdates([action = std::move(action)](const TKey&, const TValue&) { action(); });
    }

    /// Only on changes.
    ActionDisposable ListenUpdates(ChangeCallback onChange) {
        return ActionDisposable(_onChange.Add(std::move(onChange)));
    }
    ActionDisposable ListenUpdates(RowCallback onChange) {
        return ListenUpdates([onChange = std::move(onChange)](const TKey& key, const TValue&,
                                                              const TValue& now) { onChange(key, now); });
    }

    /// At once for every row, and on every change.
    ActionDisposable Bind(RowCallback onChange) {
        for (const auto& [key, value] : Map(_map)) onChange(key, value);
        return ListenUpdates(std::move(onChange));
    }

private:
    void Write() override { _document.Write(_map); }

    SavedValue<Map> _document;
    Map _map;
    ListenerList<const TKey&, const TValue&, const TValue&> _onChange;
};

}  // namespace vellmora
