#include "core/gamedata/PurchaseInfo.h"

#include <charconv>

namespace vellmora {

std::string PurchaseInfo::GetName() const {
    const size_t last = Id.find_last_not_of('.');
    if (last == std::string::npos) return "";
    const size_t dot = Id.rfind('.', last);
    const size_t first = dot == std::string::npos ? 0 : dot + 1;
    return Id.substr(first, last + 1 - first);
}

long long PurchaseInfo::CrystalPrice() const {
    long long crystals = 0;
    const char* end = Price.data() + Price.size();
    const auto [stop, error] = std::from_chars(Price.data(), end, crystals);
    return error == std::errc() && stop == end ? crystals : 0;
}

}  // namespace vellmora
