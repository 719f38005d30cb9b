/*
 * Fills every function pointer of Gl from the current context's driver, and throws at the first
 * name that the lookup does not find.
 */
#include "desktop/video/Gl.h"

#include <SDL2/SDL_video.h>

#include <stdexcept>
#include <string>

namespace vellmora {
namespace {

void* Find(const char* name) {
    void* function = SDL_GL_GetProcAddress(name);
    if (!function) throw std::runtime_error(std::string("The OpenGL driver lacks ") + name);
    return function;
}

}  // namespace

Gl::Gl() {
// For BindTexture this looks up "glBindTexture" and casts the result to that member's own type.
#define VELLMORA_GL_LOAD(name) name = reinterpret_cast<decltype(name)>(Find("gl" #name));
    VELLMORA_GL_FUNCTIONS(VELLMORA_GL_LOAD)
#undef VELLMORA_GL_LOAD
}

}  // namespace vellmora
