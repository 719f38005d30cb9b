#pragma once

#include <stdexcept>

namespace vellmora {

/// A reason why the game cannot start, worded for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vellmora
