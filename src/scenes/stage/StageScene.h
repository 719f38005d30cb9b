#pragma once

namespace vellmora {

struct MainLayers;

/// The scenery, the rain, the banknote stack and the multiplier pop-ups.
void BuildStage(const MainLayers& layers);
/// The top and bottom bars, and the sliding of the right column.
void BuildBars(const MainLayers& layers);
/// Each an icon in the right column, and its window.
void BuildSafe(const MainLayers& layers);
void BuildPrestige(const MainLayers& layers);

}  // namespace vellmora
