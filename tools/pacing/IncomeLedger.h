#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace vellmora {

/// The three ways of earning that the game balances against each other, and the rest (videos, packs).
enum class Source { Swipes, Businesses, Safe, Other };
inline constexpr std::array Sources{Source::Swipes, Source::Businesses, Source::Safe, Source::Other};

/// Money earned by source, read from the game's own revenue book, which the analytics hub keeps by source.
class IncomeLedger {
public:
    static Source SourceOf(std::string_view bucket);

    /// Takes the book as it stands as the base: after a start, whose session report may have emptied it.
    void Rebase();
    /// Adds what the book gained since the base, and takes it as the new base.
    void Collect();

    double Of(Source source) const { return _totals[static_cast<std::size_t>(source)]; }
    double Total() const;

private:
    std::array<double, Sources.size()> _totals{};
    std::map<std::string, double, std::less<>> _base;
};

}  // namespace vellmora
