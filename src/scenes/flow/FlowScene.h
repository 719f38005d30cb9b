#pragma once

namespace vellmora {

struct MainLayers;
class World;

/// The terms, the request for a rating and the quit dialog.
void BuildDialogs(const MainLayers& layers);
/// The options and the two confirmations of a wipe.
void BuildOptions(const MainLayers& layers);
/// The swiping hand, the arrow, and Pelkin with his speech bubble.
void BuildTutorial(const MainLayers& layers);

void BuildWipeScene(World& world);

}  // namespace vellmora
