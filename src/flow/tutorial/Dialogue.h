#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace vellmora {

class Animator;
class Text;
class UiEvent;

/// Pelkin and his speech bubble, which shows one line at a time. Lines are given by their keys.
class Dialogue final : public SceneSingleton<Dialogue> {
public:
    struct Widgets {
        Text& Line;
        /// Its integer "pos" chooses where he stands, and its trigger "exit" sends him off.
        vellmora::Animator& Animator;
        /// Shown once a line has had its reading time, and a tap would close it.
        Object& TapHint;
    };

    explicit Dialogue(Widgets widgets) : _widgets(widgets) {}

    /// A tap anywhere, unless it is meant for the quit dialog.
    static bool ClosesLine(const UiEvent& event);

    /// Shows the lines in turn, each until the player taps, and leaves.
    Routine Say(std::vector<std::string> keys);

    /// Ends after the line's reading time, once the player's finger rests. The line stays.
    Routine Show(std::string key);
    /// While set, the bubble sits low and alone, so that a window in the middle of the screen stays readable.
    void KeepBelowWindows(bool below) { _belowWindows = below; }
    Routine Hide();
    void ForceHide();

private:
    void Awake() override { ForceHide(); }

    Widgets _widgets;
    bool _leaving = false;
    bool _belowWindows = false;
};

}  // namespace vellmora
