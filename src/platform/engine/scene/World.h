#pragma once

#include <array>
#include <ranges>

#include "platform/engine/scene/Object.h"

namespace vellmora {

/// The units of a canvas. Every canvas fills the viewport and has its origin in the middle.
enum class Space {
    /// 480 units wide: the background, the banknote stack, the rain.
    Stage,
    /// 10 units high: multiplier pop-ups and reward effects.
    World,
    /// 1080 units wide.
    Ui,
    /// 1080 units wide, and outside the app: it lies above everything, is kept across scenes, runs while the
    /// app is paused, and its touches are not the game's.
    Sheet,
};

/// Every scene object there is, and the life cycle of their components.
class World {
public:
    struct Canvas {
        std::unique_ptr<Object> Root;
        Space Units = Space::Ui;
        int Order = 0;
        bool Kept = false;
    };

    /// Canvases are drawn by rising order, then as they were added.
    Object& AddCanvas(std::string name, Space space = Space::Ui, int order = 0);
    void KeepAcrossScenes(const Object& root);

    /// Back to front.
    const std::vector<Canvas>& Canvases() const { return _canvases; }
    /// As `Object::Find`; the path may begin with a canvas's name.
    Object* Find(std::string_view path) const;

    Vec2 ScreenSize() const { return _screenSize; }

    /// Live components of a kind, the newest first.
    template <class T>
    std::vector<T*> AllLive() const {
        std::vector<T*> all;
        for (Component* component : std::views::reverse(_components)) {
            T* found = component->IsLive() ? dynamic_cast<T*>(component) : nullptr;
            if (found != nullptr) all.push_back(found);
        }
        return all;
    }

private:
    friend class Engine;
    friend class Object;

    void Resize(Vec2 screenSize);
    void Fit(const Canvas& canvas) const;

    void Enrol(Component& component);
    void Build(const std::function<void()>& build);
    static void Wake(Component& component);
    void StartNewcomers();
    void RunUpdates() { RunStep(Component::Updates, &Component::Update); }
    void RunAnimation() { RunStep(Component::Animation, &Component::Animate); }
    void RunLateUpdates() { RunStep(Component::LateUpdates, &Component::LateUpdate); }
    void RunStep(Component::FrameStep step, void (Component::*method)());

    void TellFocus(bool hasFocus);
    void TellPause(bool paused);
    void TellQuit();
    void TellLive(const std::function<void(Component&)>& tell);

    void Condemn(Object& object) { _condemned.push_back(&object); }
    void Unload(bool keptToo);
    void FreeCondemned();

    std::vector<Canvas> _canvases;
    Vec2 _screenSize;
    bool _building = false;
    /// In the order in which they were added.
    std::vector<Component*> _components;
    std::vector<Component*> _unstarted;
    std::array<std::vector<Component*>, Component::StepCount> _stepping;
    std::vector<Object*> _condemned;
};

}  // namespace vellmora
