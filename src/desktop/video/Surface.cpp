/*
 * Loads a picture through SDL_image and converts it only if its pixels are not in RGBA32 order
 * already.
 */
#include "desktop/video/Surface.h"

#include <SDL2/SDL_image.h>

namespace vellmora {

Surface LoadRgba(const std::string& file) {
    Surface image(IMG_Load(file.c_str()));
    if (!image || image->format->format == SDL_PIXELFORMAT_RGBA32) return image;
    return Surface(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace vellmora
