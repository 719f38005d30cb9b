/*
 * Names the scenes for code that asks the engine to load one.
 */
#pragma once

namespace vellmora {

inline constexpr const char* LoadingSceneName = "Loading";
inline constexpr const char* MainSceneName = "SampleScene";
inline constexpr const char* WipeSceneName = "Dropper";

}  // namespace vellmora
