#include "IncomeLedger.h"

#include <numeric>

#include "core/Context.h"
#include "core/data/Data.h"

namespace vellmora {

Source IncomeLedger::SourceOf(std::string_view bucket) {
    // The extras of the permanent boosts and of double profit follow what they multiply; double profit
    // multiplies swipes and businesses alike and is counted with the swipes, the larger share early on.
    if (bucket.starts_with("swipe") || bucket == "do_press" || bucket == "double profit")
        return Source::Swipes;
    if (bucket.starts_with("passive") || bucket == "do_mall") return Source::Businesses;
    if (bucket.starts_with("safe") || bucket == "do_cell") return Source::Safe;
    return Source::Other;
}

void IncomeLedger::Rebase() {
    _base.clear();
    for (const auto& [name, value] : TheData().SessionRevenue) _base[name] = value.Value();
}

void IncomeLedger::Collect() {
    for (const auto& [name, value] : TheData().SessionRevenue) {
        double& base = _base[name];
        _totals[static_cast<std::size_t>(SourceOf(name))] += value.Value() - base;
        base = value.Value();
    }
}

double IncomeLedger::Total() const {
    return std::accumulate(_totals.begin(), _totals.end(), 0.0);
}

}  // namespace vellmora
