#pragma once

#include "desktop/video/Surface.h"

namespace vellmora {

/// A sprite's whole picture, with the clear borders that the bake cut off put back, from the atlas
/// `<artFolder><atlas>.json`. Null when its page cannot be read; SDL_GetError says why. Throws
/// nlohmann::json::exception when the atlas or the sprite is missing or broken.
Surface LoadWholePicture(const std::string& artFolder, const std::string& atlas, const std::string& id);

}  // namespace vellmora
