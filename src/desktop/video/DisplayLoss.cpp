#include "desktop/video/DisplayLoss.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "platform/base/Log.h"

namespace vellmora {
namespace {

/// The connection of the window's display; null under any other driver.
::Display* watched = nullptr;
XIOErrorHandler earlier = nullptr;
bool lost = false;
/// Set while a step between frames runs.
const std::function<void()>* savePass = nullptr;

int OnLost(::Display* /*display*/) {
    DisplayLoss::Notice();
    return 0;
}

/// In place of Xlib's own, which would end the game halfway through the save pass when a call there
/// noticed the loss again.
void GoOn(::Display* /*display*/, void* /*unused*/) {}

::Display* ConnectionOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
    return info.info.x11.display;
}

}  // namespace

DisplayLoss::DisplayLoss(SDL_Window* window) {
    lost = false;
    watched = ConnectionOf(window);
    if (watched == nullptr) return;
    earlier = XSetIOErrorHandler(OnLost);
    XSetIOErrorExitHandler(watched, GoOn, nullptr);
}

DisplayLoss::~DisplayLoss() {
    if (watched == nullptr) return;
    XSetIOErrorExitHandler(watched, nullptr, nullptr);
    XSetIOErrorHandler(earlier);
    watched = nullptr;
}

void DisplayLoss::BetweenFrames(const std::function<void()>& step, const std::function<void()>& quit) {
    struct Between {
        explicit Between(const std::function<void()>& quit) { savePass = &quit; }
        Between(const Between&) = delete;
        Between& operator=(const Between&) = delete;
        ~Between() { savePass = nullptr; }
    } between(quit);
    step();
}

bool DisplayLoss::IsLost() {
    return lost;
}

void DisplayLoss::Notice() {
    if (std::exchange(lost, true)) return;
    if (savePass == nullptr) {
        Log::Failure(
            "The display has gone away during a frame. The game ends without saving that frame, which could "
            "only be saved in part; all play until the last save is kept");
        std::quick_exit(EXIT_FAILURE);
    }
    Log::Failure("The display has gone away. The game saves and ends");
    try {
        (*savePass)();
    } catch (const std::exception& error) {
        Log::Defect(std::string("The save pass at the display's loss failed: ") + error.what());
    }
    std::quick_exit(EXIT_FAILURE);
}

}  // namespace vellmora
