/*
 * Answers lookups in loaded game data by scanning its lists in order. The pointers handed out
 * refer to elements inside the Gd itself, so they last only as long as that object and its
 * unchanged vectors.
 */
#include "core/gamedata/Gd.h"

#include <algorithm>

namespace vellmora {
namespace {

template <class T, class Test>
const T* FindFirst(const std::vector<T>& list, Test test) {
    const auto found = std::find_if(list.begin(), list.end(), test);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

std::string Gd::Text(std::string_view key, bool english, std::span<const FormatArg> args) const {
    const auto entry = LocalItems.find(key);
    if (entry == LocalItems.end()) return std::string(key);
    const std::optional<std::string>& text = english ? entry->second.En : entry->second.Ru;
    if (args.empty()) return text.value_or("");
    // An entry that lacks this language gives the key here, but an empty string when there are no
    // arguments. A format that fails also falls back to the key.
    if (!text) return std::string(key);
    return CompositeFormat(*text, args).value_or(std::string(key));
}

const PurchaseInfo* Gd::FindPurchase(std::string_view id) const {
    return FindFirst(Purchases, [&](const PurchaseInfo& product) { return product.Id == id; });
}

const PurchaseInfo* Gd::FindPurchase(PurchaseCategory category, std::string_view id) const {
    return FindFirst(Purchases, [&](const PurchaseInfo& product) {
        return product.Category == category && product.Id == id;
    });
}

std::vector<const PurchaseInfo*> Gd::PurchasesOf(PurchaseCategory category) const {
    std::vector<const PurchaseInfo*> products;
    for (const PurchaseInfo& product : Purchases) {
        if (product.Category == category) products.push_back(&product);
    }
    return products;
}

double Gd::LargestCashAmount() const {
    // Starting from 0 makes the result 0 when there is no cash product.
    int largest = 0;
    for (const PurchaseInfo* product : PurchasesOf(PurchaseCategory::Cash))
        largest = std::max(largest, product->Amount);
    return largest;
}

const BaseModInfo* Gd::FindPrestigeLevel(PrestigeItemType track, int level) const {
    const std::vector<BaseModInfo>* levels = PrestigeItems.Find(track);
    // A missing track and a missing level both come back as null.
    if (!levels) return nullptr;
    return FindFirst(*levels, [&](const BaseModInfo& record) { return record.Level == level; });
}

}  // namespace vellmora
