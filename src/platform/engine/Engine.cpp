/*
 * Runs the game one frame at a time and owns the scene, routines, tweens, input routing and assets
 * that a frame works on. A frame first settles the viewport and any scene change, then lets in
 * network answers, posted actions and input, then moves the scene on, and last frees what is
 * condemned and commits storage. Drawing is a separate call. Changes of focus and pause come
 * together in `TellChanges`, which compares the flags with what the scene was last told. After a
 * quit has been carried out, frames do nothing.
 */
#include "platform/engine/Engine.h"

#include "platform/base/Guarded.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessStatic.h"
#include "platform/device/Clock.h"
#include "platform/device/Display.h"
#include "platform/device/Network.h"
#include "platform/device/Storage.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/draw/Painter.h"
#include "platform/engine/input/InputRouter.h"
#include "platform/engine/routines/RoutineRunner.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tweens/TweenRunner.h"

namespace vellmora {

namespace {

// Both are height divided by width, so the widest shape has the smaller number.
constexpr float WidestAspect = 16.0f / 9;
constexpr float TallestAspect = 20.0f / 9;

}  // namespace

struct Engine::Parts {
    Parts(const Resources& resources, std::uint64_t seed) : Dice(seed), Library(resources) {}

    // The order matters: `Input` is built from `Scene`, and members are destroyed in reverse, so
    // the library outlives the scene that uses its assets.
    RandomGenerator Dice;
    Assets Library;
    World Scene;
    RoutineRunner Routines;
    TweenRunner Tweens;
    InputRouter Input{Scene};
    Painter Paint;
};

Engine::Engine(const Devices& devices, std::uint64_t seed)
    : _devices(devices), _parts(std::make_unique<Parts>(devices.Resources, seed)) {
    _current = this;
    FitViewport();
}

Engine::~Engine() {
    // `_parts` and `_current` go last, so that whatever the scene, the posted actions, the statics
    // and the kept objects do as they are destroyed can still reach the engine.
    Scene().Unload(true);
    _posted.clear();
    ProcessStatics::ResetAll();
    _keptForFrame.clear();
    _parts.reset();
    _current = nullptr;
}

World& Engine::Scene() const {
    return _parts->Scene;
}
InputRouter& Engine::Input() const {
    return _parts->Input;
}
Assets& Engine::Library() const {
    return _parts->Library;
}
RoutineRunner& Engine::Routines() const {
    return _parts->Routines;
}
TweenRunner& Engine::Tweens() const {
    return _parts->Tweens;
}

const Devices& Device() {
    return Engine::Current()._devices;
}
RandomGenerator& Random() {
    return Engine::Current()._parts->Dice;
}

float Time::DeltaTime() {
    return Engine::Current()._deltaTime;
}
double Time::SinceStart() {
    return Engine::Current()._sinceStart;
}
std::uint64_t Time::FrameCount() {
    return Engine::Current()._frameCount;
}
DateTime Time::Now() {
    return Device().Clock.Now();
}

void Engine::RegisterScene(std::string name, SceneBuilder build) {
    _scenes[std::move(name)] = std::move(build);
}

void Engine::RegisterTemplate(std::string path, TemplateBuilder build) {
    _templates[std::move(path)] = std::move(build);
}

Object* Engine::Instantiate(const std::string& path, Object& parent) {
    const auto found = _templates.find(path);
    return found != _templates.end() ? &found->second(parent) : nullptr;
}

void Engine::Post(std::function<void()> action) {
    _posted.push_back(std::move(action));
}

void Engine::KeepUntilFrameEnd(std::shared_ptr<void> object) {
    _keptForFrame.push_back(std::move(object));
}

void Engine::Frame(float deltaTime) {
    if (_hasQuit) return;
    ++_frameCount;
    _deltaTime = deltaTime;
    // A paused frame still counts and still has its delta; only the time since the start stands
    // still.
    if (!_paused) _sinceStart += deltaTime;
    FitViewport();
    // A scene that only passes on to another gets no frame, so nothing can reach the game in between.
    while (!_nextScene.empty()) SwitchScene();

    Guarded([this] { _devices.Network.Deliver(); });
    // The list is taken out first, so an action that posts another adds it to a fresh list, to run
    // in the next frame, without disturbing this loop.
    for (const auto& action : std::exchange(_posted, {})) Guarded(action);
    ReadInput();
    Input().Dispatch();

    Scene().StartNewcomers();
    Scene().RunUpdates();
    Routines().ResumeDue();
    Tweens().Advance(deltaTime);
    Scene().RunAnimation();
    Scene().RunLateUpdates();
    EndFrame();
}

// Notices take effect at once, while touches and keys are only queued and wait for the `Dispatch`
// of the next full frame.
void Engine::PumpInput() {
    if (_hasQuit) return;
    ReadInput();
    EndFrame();
}

void Engine::EndFrame() {
    // Quitting is played as a loss of focus and a pause before the quit itself, and ahead of the
    // commit below, so what the scene writes in answer is still committed.
    if (_quitRequested) {
        _windowFocused = false;
        _minimised = true;
        TellChanges();
        Scene().TellQuit();
        _hasQuit = true;
    }
    Scene().FreeCondemned();
    // The member is emptied before the old objects die, so a destructor that keeps another object
    // adds it to the new list.
    std::exchange(_keptForFrame, {});
    Guarded([this] { _devices.Storage.Commit(); });
}

void Engine::SwitchScene() {
    // Cleared before the build, so that a scene may name its successor while it is built and the
    // loop in `Frame` goes on to it. An unknown name leaves the present scene in place.
    const std::string name = std::exchange(_nextScene, {});
    const auto found = _scenes.find(name);
    if (found == _scenes.end()) {
        Log::Defect("There is no scene " + name);
        return;
    }
    Scene().Unload(false);
    Scene().Build([&] { found->second(Scene()); });
    // Before any answer or notice can reach a component that has not started.
    Scene().StartNewcomers();
}

void Engine::FitViewport() {
    const Vec2 reported = _devices.Display.SizeInPixels();
    // A display that reports no size counts as one pixel each way, which keeps the viewport from
    // being empty.
    const Vec2 display{std::max(reported.X, 1.0f), std::max(reported.Y, 1.0f)};
    // A display of 1600 by 900 is too wide: the width becomes 507 and the left edge 546. One of
    // 500 by 1200 is too tall: the height becomes 1112 and the bottom edge 44.
    const Vec2 size{std::min(display.X, std::ceil(display.Y / WidestAspect)),
                    std::min(display.Y, std::ceil(display.X * TallestAspect))};
    const Vec2 corner{std::floor((display.X - size.X) / 2), std::floor((display.Y - size.Y) / 2)};
    _viewport = {corner, corner + size};
    Scene().Resize(size);
}

void Engine::ReadInput() {
    for (InputEvent& event : _devices.Input.Poll()) {
        // Relies on the order of `Kind`: everything from `FocusLost` on is a notice, everything
        // before it is the player's input. A new kind must be placed on the right side.
        if (event.What >= InputEvent::Kind::FocusLost) {
            HandleNotice(event);
        } else {
            event.Position -= _viewport.Min;
            Input().Queue(std::move(event));
        }
    }
}

void Engine::HandleNotice(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.What == Kind::FocusLost || event.What == Kind::FocusGained)
        _windowFocused = event.What == Kind::FocusGained;
    if (event.What == Kind::Paused || event.What == Kind::Resumed) _minimised = event.What == Kind::Paused;
    if (event.What == Kind::Quit) Quit();
    TellChanges();
}

void Engine::SetFocusTaken(bool taken) {
    _focusTaken = taken;
    TellChanges();
}

void Engine::SetSuspended(bool suspended) {
    _suspended = suspended;
    TellChanges();
}

// Focus is lost before a pause and regained after the resume.
void Engine::TellChanges() {
    const auto paused = [this] { return _minimised || _suspended; };
    const auto focused = [&] { return _windowFocused && !_focusTaken && !paused(); };
    // Each flag changes before the scene hears of it, so a handler that comes back here through
    // `SetFocusTaken` or `SetSuspended` does not cause the same notice twice. Both conditions are
    // worked out anew on each line for the same reason.
    if (_hasFocus && !focused()) Scene().TellFocus(_hasFocus = false);
    if (_paused != paused()) Scene().TellPause(_paused = paused());
    if (!_hasFocus && focused()) Scene().TellFocus(_hasFocus = true);
}

const DrawList& Engine::BuildDrawList(bool leaveOutHidden) {
    return _parts->Paint.Paint(Scene(), _viewport, leaveOutHidden);
}

void Engine::Draw() {
    _devices.Display.Present(BuildDrawList());
    // Taking the request clears it, so one `ReleaseUnused` leads to one release, after the frame
    // is presented.
    if (Library().TakeReleaseRequest()) _devices.Display.ReleaseUnusedPages();
}

}  // namespace vellmora
