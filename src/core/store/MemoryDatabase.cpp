/*
 * Keeps documents in memory, each under the pair of its collection and id, and writes nothing to
 * disk. Lookups use the whole pair, while the listings walk all documents and pick out one half of
 * it.
 */
#include "core/store/MemoryDatabase.h"

#include <algorithm>

namespace vellmora {

std::optional<std::string> MemoryDatabase::Find(const std::string& collection, const std::string& id) const {
    const auto found = _documents.find({collection, id});
    if (found == _documents.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> MemoryDatabase::Ids(const std::string& collection) const {
    std::vector<std::string> ids;
    for (const auto& [address, body] : _documents) {
        if (address.first == collection) ids.push_back(address.second);
    }
    return ids;
}

std::vector<std::string> MemoryDatabase::Collections() const {
    std::vector<std::string> collections;
    // Comparing with the last name is enough to drop duplicates: documents (a, 1), (a, 2), (b, 1)
    // give a, then b.
    for (const auto& [address, body] : _documents) {
        // The documents are in the order of their collections.
        if (collections.empty() || collections.back() != address.first) collections.push_back(address.first);
    }
    return collections;
}

// Adds the document, or replaces the whole body of the one already at that address.
void MemoryDatabase::Upsert(const std::string& collection, const std::string& id, std::string body) {
    _documents[{collection, id}] = std::move(body);
}

// Erases every document whose address is not in the kept list, so an empty list clears everything.
// A kept address without a document is simply passed over, and the result is always true.
bool MemoryDatabase::Wipe(bool /*forgetThePlayer*/, const std::vector<DocumentAddress>& kept) {
    std::erase_if(_documents, [&kept](const auto& document) {
        return std::ranges::find(kept, document.first) == kept.end();
    });
    return true;
}

}  // namespace vellmora
