#include "desktop/video/GlWindow.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define VELLMORA_CHECKS_LEAKS
#endif
#endif

namespace vellmora {
namespace {

constexpr const char* OffscreenDriver = "offscreen";
constexpr const char* NoDisplay = "There is no display to open the game's window on";

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

bool DriverShowsNothing() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return driver == OffscreenDriver || driver == "dummy";
}

bool IsAbsolutePath(const char* path) {
    return path != nullptr && path[0] == '/';
}

/// Wayland's library says on the terminal why it cannot find its socket, and SDL asks it even when it
/// could not.
bool WaylandCanConnect() {
    return std::getenv("WAYLAND_SOCKET") != nullptr || IsAbsolutePath(std::getenv("WAYLAND_DISPLAY")) ||
           IsAbsolutePath(std::getenv("XDG_RUNTIME_DIR"));
}

/// The drivers that SDL would try by itself, without those that cannot show the window.
std::string DriversWithoutWayland() {
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string driver = SDL_GetVideoDriver(index);
        if (driver == "wayland" || driver == OffscreenDriver || driver == "dummy" || driver == "evdev")
            continue;
        drivers += (drivers.empty() ? "" : ",") + driver;
    }
    return drivers;
}

/// Mesa keeps tables in its statics and never frees them: unloading it with the context would leak them.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& name : libraries) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

GlWindow::GlWindow(Use use) {
#ifdef VELLMORA_CHECKS_LEAKS
    // The system's libraries leak a little when a window is opened under X11.
    const __lsan::ScopedDisabler systemAllocations;
#endif
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (use == Use::OnScreen) {
        Open(nullptr);
        return;
    }
    try {
        Open(OffscreenDriver);
    } catch (const std::runtime_error&) {
        // That driver needs EGL; without it a hidden window on a display serves as well.
        _window.reset();
        _video.reset();
        Open(nullptr);
    }
}

void GlWindow::Open(const char* driver) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    const std::string drivers = chosen || WaylandCanConnect() ? "" : DriversWithoutWayland();
    if (!drivers.empty()) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (driver || !drivers.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Unless the player chose the driver, SDL's reason names only the last one that it tried.
    if (!started && !chosen) throw std::runtime_error(NoDisplay);
    if (!started) Fail(NoDisplay);
    _video = {nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); }};
    // Finding no display, SDL falls back on a driver under which the game would run unseen.
    if (!chosen && DriverShowsNothing()) throw std::runtime_error(NoDisplay);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    constexpr int AnySide = 64;
    _window = {SDL_CreateWindow(
                   "Vellmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, AnySide, AnySide,
                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               [](SDL_Window* window) {
                   if (window) SDL_DestroyWindow(window);
               }};
    if (!_window) Fail("The game's window cannot be opened");
    SDL_GLContext context = SDL_GL_CreateContext(_window.get());
    if (!context) Fail("OpenGL 2.1 is not available");
    _context = {context, SDL_GL_DeleteContext};
    KeepDriverLoaded();
}

}  // namespace vellmora
