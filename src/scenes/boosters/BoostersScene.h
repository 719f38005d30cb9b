#pragma once

namespace vellmora {

struct MainLayers;

/// What the jackpot and the money gun put on the main screen while they run.
void BuildBoosterEffects(const MainLayers& layers);
void BuildBoosterPanel(const MainLayers& layers);
void BuildAddBoosterWindow(const MainLayers& layers);

}  // namespace vellmora
