/*
 * Keeps the canvases sorted and fitted to the screen, and takes components from enrolment to
 * destruction. An enrolled component is woken at once, or after the build that made it;
 * StartNewcomers later starts it and enters it in the step lists that RunStep walks. Destruction
 * is deferred: condemned objects wait until FreeCondemned removes them with their components.
 */
#include "platform/engine/scene/World.h"

#include <limits>
#include <unordered_set>

#include "platform/base/Guarded.h"
#include "platform/engine/Engine.h"
#include "platform/engine/routines/RoutineRunner.h"

namespace vellmora {

namespace {

constexpr float UiWidth = 1080;
constexpr float StageWidth = 480;
constexpr float WorldHeight = 10;
// Half the range puts sheets above ordinary orders and leaves room to add a sheet's own order
// without overflow.
constexpr int SheetOrder = std::numeric_limits<int>::max() / 2;

// On a screen of 1080 by 1920, World gives 1920 / 10 = 192, Stage 1080 / 480 = 2.25, and Ui and
// Sheet 1.
float PixelsPerUnit(Space space, Vec2 screen) {
    if (space == Space::World) return screen.Y / WorldHeight;
    return screen.X / (space == Space::Stage ? StageWidth : UiWidth);
}

}  // namespace

Object& World::AddCanvas(std::string name, Space space, int order) {
    const bool sheet = space == Space::Sheet;
    Canvas canvas{std::make_unique<Object>(std::move(name)), space, sheet ? SheetOrder + order : order,
                  sheet};
    canvas.Root->_isSheet = sheet;
    Fit(canvas);
    // The upper bound puts a canvas behind its equals: a new order 0 among 0, 0, 5 lands third.
    // Inserting may move the Canvas records, but the root lives on the heap, so references to it
    // hold.
    const auto place = std::ranges::upper_bound(_canvases, canvas.Order, {}, &Canvas::Order);
    return *_canvases.insert(place, std::move(canvas))->Root;
}

void World::KeepAcrossScenes(const Object& root) {
    for (Canvas& canvas : _canvases) {
        if (canvas.Root.get() == &root) canvas.Kept = true;
    }
}

Object* World::Find(std::string_view path) const {
    for (const Canvas& canvas : _canvases) {
        const Object& root = *canvas.Root;
        if (path == root.Name) return canvas.Root.get();
        // Under a root named "Hud", the path "Hud/Panel" is searched as "Panel"; under other roots
        // it is searched whole. The first match in drawing order wins.
        const bool named = path.starts_with(root.Name + "/");
        if (Object* found = root.Find(named ? path.substr(root.Name.size() + 1) : path)) return found;
    }
    return nullptr;
}

void World::Resize(Vec2 screenSize) {
    if (std::exchange(_screenSize, screenSize) == screenSize) return;
    for (const Canvas& canvas : _canvases) Fit(canvas);
}

void World::Fit(const Canvas& canvas) const {
    const float scale = PixelsPerUnit(canvas.Units, _screenSize);
    canvas.Root->Position = _screenSize * 0.5f;
    canvas.Root->Size = _screenSize / scale;
    canvas.Root->SetScale(scale);
}

void World::Enrol(Component& component) {
    _components.push_back(&component);
    _unstarted.push_back(&component);
    if (!_building) Wake(component);
}

void World::Build(const std::function<void()>& build) {
    const std::size_t first = _components.size();
    _building = true;
    Guarded(build);
    _building = false;
    // The flag is down by now, so Enrol itself wakes what an Awake adds. The count is taken
    // beforehand to keep those from being woken twice, and the index survives a growing vector.
    for (std::size_t i = first, count = _components.size(); i < count; ++i) Wake(*_components[i]);
}

void World::Wake(Component& component) {
    Guarded([&] { component.Awake(); });
    component._awake = true;
    component.FollowOwner();
}

void World::StartNewcomers() {
    // NOLINTNEXTLINE(modernize-loop-convert): starting a component may add more.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component& component = *_unstarted[i];
        // A component that is disabled or not running stays in the list and is tried again at the
        // next call.
        if (!component._enabled || !component.IsRunning()) continue;
        // Cleared, not erased, so that the indices hold while Start appends; the gaps are closed
        // after the loop.
        _unstarted[i] = nullptr;
        for (auto& stepping : _stepping) stepping.push_back(&component);
        Guarded([&] { component.Start(); });
    }
    std::erase(_unstarted, nullptr);
}

void World::RunStep(Component::FrameStep step, void (Component::*method)()) {
    for (Component* component : _stepping[step]) {
        if (component->_enabled && component->IsRunning()) Guarded([&] { (component->*method)(); });
    }
    // Erasing waits until the walk is over. The flag alone decides who leaves: a component skipped
    // as disabled or not running keeps its place while it is set.
    std::erase_if(_stepping[step],
                  [step](const Component* component) { return !component->_needsStep[step]; });
}

void World::TellFocus(bool hasFocus) {
    TellLive([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void World::TellPause(bool paused) {
    TellLive([paused](Component& component) { component.OnPause(paused); });
}

void World::TellQuit() {
    TellLive([](Component& component) { component.OnQuit(); });
}

void World::TellLive(const std::function<void(Component&)>& tell) {
    // Walks a copy, because a callback may add components. Unlike RunStep it does not ask
    // IsRunning, so enabled components that stand still are told too.
    for (Component* component : std::vector(_components)) {
        if (component->_enabled) Guarded([&] { tell(*component); });
    }
}

void World::Unload(bool keptToo) {
    std::vector<Object*> roots;
    for (const Canvas& canvas : _canvases) {
        if (keptToo || !canvas.Kept) roots.push_back(canvas.Root.get());
    }
    for (Object* root : roots) root->Destroy();
    FreeCondemned();
}

// Routines go first and objects last, so that whatever a destructor touches is still there. Components go
// newest first: a controller before the widgets that it was given.
void World::FreeCondemned() {
    Engine::Current().Routines().Sweep();
    // An OnDestroy may condemn further objects; they land in the emptied list and get a pass of
    // their own.
    while (!_condemned.empty()) {
        std::unordered_set<const Object*> doomed;
        const auto tops = std::exchange(_condemned, {});
        for (Object* top : tops)
            top->Visit([&doomed](Object& object) {
                object._destroyed = true;
                // A set, since a condemned object may also lie below another one.
                doomed.insert(&object);
            });
        const auto isDoomed = [&doomed](const Component* component) {
            return doomed.contains(component->_owner);
        };

        std::vector<Component*> going;
        std::ranges::copy_if(_components, std::back_inserter(going), isDoomed);
        // Runs while the whole batch still exists, so a component can still reach its doomed
        // neighbours here.
        for (Component* component : going) Guarded([component] { component->OnDestroy(); });
        Engine::Current().Routines().Sweep();

        std::erase_if(_components, isDoomed);
        std::erase_if(_unstarted, isDoomed);
        for (auto& stepping : _stepping) std::erase_if(stepping, isDoomed);
        for (; !going.empty(); going.pop_back()) {
            auto& owned = going.back()->_owner->_components;
            const auto place = std::ranges::find(owned, going.back(), &std::unique_ptr<Component>::get);
            // Taken out of the slot first, so that the owner's list no longer holds the component
            // when its destructor runs at the end of this iteration.
            const auto last = std::move(*place);
            owned.erase(place);
        }

        // Holds the detached objects until the pass ends. Destroying one at once would take along
        // a condemned descendant that comes later in the list. Canvas roots have no parent and go
        // with their Canvas below.
        std::vector<std::unique_ptr<Object>> detached;
        for (Object* top : tops) {
            if (top->_parent != nullptr) detached.push_back(top->Detach());
        }
        std::erase_if(_canvases,
                      [&doomed](const Canvas& canvas) { return doomed.contains(canvas.Root.get()); });
    }
}

}  // namespace vellmora
