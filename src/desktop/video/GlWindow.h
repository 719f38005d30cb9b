#pragma once

#include <memory>

struct SDL_Window;

namespace vellmora {

/// SDL's video, one window that is hidden at first, and its current OpenGL 2.1 context. Whatever was made in
/// the context goes with it. One at a time.
class GlWindow {
public:
    enum class Use { OnScreen, Offscreen };

    /// Throws std::runtime_error with a message for the player.
    explicit GlWindow(Use use);

    SDL_Window* Handle() const { return _window.get(); }

private:
    /// With no name, SDL picks the driver.
    void Open(const char* driver);

    std::shared_ptr<void> _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<void> _context;
};

}  // namespace vellmora
