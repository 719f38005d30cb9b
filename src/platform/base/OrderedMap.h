#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vellmora {

/// A small map that keeps its entries in the order in which they were added. Adding moves the values.
template <class TKey, class TValue>
class OrderedMap {
public:
    using Entry = std::pair<TKey, TValue>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    TValue* Find(const TKey& key) { return FindIn(_entries, key); }
    const TValue* Find(const TKey& key) const { return FindIn(_entries, key); }
    bool Contains(const TKey& key) const { return Find(key) != nullptr; }

    /// Throws when the key is absent.
    TValue& At(const TKey& key) { return Present(Find(key)); }
    const TValue& At(const TKey& key) const { return Present(Find(key)); }

    /// Adds a default value when the key is absent.
    TValue& operator[](const TKey& key) {
        if (TValue* value = Find(key)) return *value;
        return _entries.emplace_back(key, TValue{}).second;
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    static auto* FindIn(auto& entries, const TKey& key) {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }

    static auto& Present(auto* value) {
        if (value == nullptr) throw std::out_of_range("The map has no such key");
        return *value;
    }

    std::vector<Entry> _entries;
};

}  // namespace vellmora
