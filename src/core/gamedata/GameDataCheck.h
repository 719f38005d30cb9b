#pragma once

#include <string>
#include <vector>

#include "core/data/SaveHoldings.h"

namespace vellmora {

class Gd;

/// Tells whether a document that was read can also be played with a save: everything that the game looks up
/// without asking is there, no number would stall it, and nothing that a player could reach with it from
/// that save, no income, price, reward or capacity, passes the largest amount. Texts are not required; a
/// missing one shows its key.
class GameDataCheck {
public:
    /// One line for each problem; none when the document is playable. A save that holds nothing is a new one.
    static std::vector<std::string> Problems(const Gd& data, const SaveHoldings& save = {});
};

}  // namespace vellmora
