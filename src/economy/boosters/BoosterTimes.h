#pragma once

namespace vellmora {

enum class BoosterType;
class Data;
class IEmptyStream;

/// Seconds until the booster ends; 0 or less while it is off.
double BoosterSecondsLeft(Data& data, BoosterType type);
inline bool IsActiveBooster(Data& data, BoosterType type) {
    return BoosterSecondsLeft(data, type) > 0;
}
/// Signals when the booster's saved time changes. The safe booster runs down without it.
IEmptyStream& BoosterTimeSource(Data& data, BoosterType type);
/// Only the safe booster can be used again while it runs.
bool IsBoosterBusy(Data& data, BoosterType type);
/// Starts the booster, or makes it last that much longer.
void ExtendBooster(Data& data, BoosterType type, double seconds);
/// Stretches what is left of every running booster when the factor of their durations changes.
void RescaleBoosters(Data& data, double oldFactor, double newFactor);

}  // namespace vellmora
