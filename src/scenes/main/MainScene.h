#pragma once

namespace vellmora {

class World;

void BuildMainScene(World& world);

}  // namespace vellmora
