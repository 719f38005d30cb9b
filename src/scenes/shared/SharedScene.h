#pragma once

namespace vellmora {

struct MainLayers;

/// The scene root, the sound player and the dimming overlay. Before everything else.
void BuildSceneRoot(const MainLayers& layers);
/// The message box and the toast.
void BuildMessages(const MainLayers& layers);
void BuildRewardEffects(const MainLayers& layers);
/// The black cover, the notice of a damaged save and the start-up curtain. After everything else.
void BuildCovers(const MainLayers& layers);

}  // namespace vellmora
