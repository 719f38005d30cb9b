#pragma once

namespace vellmora {

class Object;
class World;

/// Where the main scene's content goes, back to front. Unless it says otherwise a layer is 1080 units wide,
/// 1920 to 2400 high, and has its origin in the middle.
struct MainLayers {
    /// What the bars cover of the screen's top and bottom.
    static constexpr float TopBarHeight = 310;
    static constexpr float BottomBarHeight = 210;

    /// Always switched on and never drawn: the place for a component that must run while its window is
    /// closed.
    Object& Controllers;

    // The main screen, which a choice event switches off.
    /// 480 units wide: the background, the rain, the banknote stack.
    Object& Stage;
    /// 10 units high: the multiplier pop-ups.
    Object& PopUps;
    Object& Hud;
    /// In the hud. It stacks those of its children that are switched on: see `AddSideIcon`.
    Object& RightColumn;
    Object& Menu;
    Object& Bars;

    Object& Event;
    /// Modal windows are its direct children, beside the overlay that dims what lies behind them.
    Object& Windows;
    Object& Effects;
    Object& Tutorial;
    /// Toasts, black covers and the start-up curtain.
    Object& Overlay;

    static MainLayers AddTo(World& world);
};

}  // namespace vellmora
