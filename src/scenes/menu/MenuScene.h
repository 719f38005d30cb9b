#pragma once

namespace vellmora {

struct MainLayers;

/// The list behind the bottom bar's four tabs.
void BuildMenu(const MainLayers& layers);

}  // namespace vellmora
