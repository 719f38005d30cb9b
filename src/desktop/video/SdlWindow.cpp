/*
 * Shows frames in a desktop window and turns SDL events into the game's input events. Pump fills
 * SDL's queue and Poll empties it through the translator, adding a quit when a signal has come or
 * the display is lost. Signal handlers are process-wide, so the constructor installs them and the
 * destructor puts the defaults back.
 */
#include "desktop/video/SdlWindow.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <csignal>
#include <nlohmann/json.hpp>

#include "desktop/video/Renderer.h"
#include "desktop/video/SpritePicture.h"
#include "platform/base/Log.h"

namespace vellmora {
namespace {

constexpr int PreferredWidth = 540;
constexpr int PreferredHeight = 960;
constexpr int SmallestHeight = 320;
/// Left free for the title bar and the frame.
constexpr int DecorationHeight = 64;

// A signal may interrupt any code, so the handler does no more than set this flag, and Poll acts
// on it later.
std::atomic<bool> quitSignalled = false;

/// A closed terminal ends the game as a quit does, saved.
void HandleQuitSignals(void (*handler)(int)) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, handler);
}

// Multiplies before dividing, since 540 / 960 is 0 in whole numbers. A height of 320 gives a width
// of 180.
int WidthFor(int height) {
    return height * PreferredWidth / PreferredHeight;
}

// Picks the greatest height up to the preferred one that fits both ways. A usable area of 1366 by
// 728 allows min(664, 2428) = 664, cut to 656, with a width of 369. If SDL cannot tell the area,
// the preferred size stands.
void FitToScreen(SDL_Window* window) {
    int height = PreferredHeight;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
        const int fitting =
            std::min(screen.h - DecorationHeight, screen.w * PreferredHeight / PreferredWidth);
        // A multiple of 16 keeps the shape at exactly 16:9, which needs no bars.
        height = std::clamp(fitting / 16 * 16, SmallestHeight, PreferredHeight);
    }
    SDL_SetWindowSize(window, WidthFor(height), height);
    SDL_SetWindowMinimumSize(window, WidthFor(SmallestHeight), SmallestHeight);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// The icon is optional: broken or missing atlas data is only traced, and a null picture leaves the
// window as it is.
void SetIcon(SDL_Window* window, const std::string& artFolder) {
    try {
        if (const Surface icon = LoadWholePicture(artFolder, "app", "icon"))
            SDL_SetWindowIcon(window, icon.get());
    } catch (const nlohmann::json::exception& error) {
        Log::Trace(std::string("The window has no icon: ") + error.what());
    }
}

// The query decides the unit: SDL_GetWindowSize answers in window units, SDL_GL_GetDrawableSize in
// pixels, and the two differ on high-density screens.
Vec2 Measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

SdlWindow::SdlWindow(const std::string& resourceFolder)
    : _renderer(std::make_unique<Renderer>(resourceFolder)) {
    // Cleared before the handlers go in, so that a signal to an earlier window does not close this
    // one, and a new signal is not wiped out.
    quitSignalled = false;
    HandleQuitSignals([](int) { quitSignalled = true; });
    FitToScreen(_window.Handle());
    SetIcon(_window.Handle(), resourceFolder + "/art/");
    SDL_ShowWindow(_window.Handle());
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
    HandleQuitSignals(SIG_DFL);
}

Vec2 SdlWindow::SizeInPixels() const {
    return Measure(_window.Handle(), SDL_GL_GetDrawableSize);
}

void SdlWindow::Present(const DrawList& frame) {
    _renderer->Draw(frame, SizeInPixels());
    SDL_GL_SwapWindow(_window.Handle());
}

void SdlWindow::ReleaseUnusedPages() {
    _renderer->ReleaseUnusedPages();
}

std::vector<InputEvent> SdlWindow::Poll() {
    // SDL_PeepEvents only takes what is already queued, whereas SDL_PollEvent would pump the
    // display as well.
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;) {
        _translator.SetSize(Measure(_window.Handle(), SDL_GetWindowSize), SizeInPixels());
        _translator.Add(event);
    }
    // Comes after the queued events, so these are translated first. The signal flag stays set, so
    // later calls ask to quit again.
    if (quitSignalled || DisplayLoss::IsLost()) _translator.Quit();
    return _translator.Take();
}

void SdlWindow::Pump() {
    SDL_PumpEvents();
}

}  // namespace vellmora
