/*
 * Derives a product's short name and crystal price from its text fields.
 */
#include "core/gamedata/PurchaseInfo.h"

#include "platform/base/Numbers.h"

namespace vellmora {

std::string PurchaseInfo::GetName() const {
    // Trailing dots are skipped: "a.b.." has last 2 and dot 1, giving "b".
    const size_t last = Id.find_last_not_of('.');
    if (last == std::string::npos) return "";
    const size_t dot = Id.rfind('.', last);
    const size_t first = dot == std::string::npos ? 0 : dot + 1;
    return Id.substr(first, last + 1 - first);
}

long long PurchaseInfo::CrystalPrice() const {
    return ParseInt(Price).value_or(0);
}

}  // namespace vellmora
