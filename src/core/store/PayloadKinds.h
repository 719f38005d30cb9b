#pragma once

#include <cmath>
#include <concepts>
#include <string_view>

namespace vellmora {

/// A struct that is stored member by member names its members once, for reading and writing alike:
///
///     static void Members(auto& self, const auto& visit) { visit("Suit", self.Suit); ... }
template <class T>
concept StoredRecord = requires(T record) { T::Members(record, [](std::string_view, auto&) {}); };

/// Whether an assignment leaves a persisted value as it was. Unlike with `==`, NaN is the same as NaN.
template <class T>
bool IsSamePayload(const T& a, const T& b) {
    if constexpr (std::floating_point<T>) {
        if (std::isnan(a) && std::isnan(b)) return true;
    }
    return a == b;
}

}  // namespace vellmora
