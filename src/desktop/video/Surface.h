#pragma once

#include <SDL2/SDL_surface.h>

#include <memory>
#include <string>

namespace vellmora {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Red, green, blue and alpha bytes in rows without gaps. Null on failure; SDL_GetError says why.
Surface LoadRgba(const std::string& file);

}  // namespace vellmora
