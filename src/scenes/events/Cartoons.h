#pragma once

namespace vellmora {

class Engine;

/// The choice events' cartoons, as the templates "EventPrefabs/<name>". docs/CARTOONS.md says how one is
/// made.
void RegisterCartoons(Engine& engine);

}  // namespace vellmora
