#pragma once

namespace vellmora {

class Data;
class Gd;

/// Game data from the remote configuration is played only where it can be: it is taken at the start when it
/// reads and passes every check with a new save, and then played with each save that it fits; any other save
/// plays with the shipped data. Each refusal is logged.
class RemoteGameData {
public:
    /// Takes what the remote configuration holds, if anything, for the process.
    static void Take();
    /// Whether the save, as the remote data reads it, can be played with that data.
    static bool Fits(const Gd& remote, const Data& save);
};

}  // namespace vellmora
