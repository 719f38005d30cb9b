#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vellmora {

template <class E>
struct EnumMember {
    E Value;
    std::string_view Name;
};

/// An enumeration whose members are stored or reported by name declares, right after itself:
///
///     constexpr auto MembersOf(Suit) { return std::to_array<EnumMember<Suit>>({{Suit::Red, "Red"}, ...}); }
template <class E>
concept NamedEnum = requires(E value) { MembersOf(value); };

template <NamedEnum E>
inline constexpr auto EnumMembers = MembersOf(E{});

/// Empty for a value that is no member.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    for (const auto& member : EnumMembers<E>) {
        if (member.Value == value) return member.Name;
    }
    return {};
}

/// Letter case counts.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& member : EnumMembers<E>) {
        if (member.Name == name) return member.Value;
    }
    return std::nullopt;
}

}  // namespace vellmora
