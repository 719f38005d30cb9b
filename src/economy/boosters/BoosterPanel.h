#pragma once

#include <vector>

#include "core/reactive/ConnectionCollector.h"
#include "core/reactive/Stream.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Animator;
enum class BoosterType;
class Button;
class FreeBooster;
class Text;

/// The column of booster buttons on the main screen, with the free booster below them.
class BoosterPanel final : public SceneSingleton<BoosterPanel> {
public:
    struct BoosterElement {
        BoosterType Type;
        Button& BoosterButton;
        Text& BoosterCount;
        /// Its parent object shows only while the booster runs.
        Text& BoosterTimer;
        Animator& BoosterAnimator;
    };

    BoosterPanel(std::vector<BoosterElement> boosters, FreeBooster& freeBooster);

    /// Jackpot, money gun, stocks, safe.
    const std::vector<BoosterElement> Boosters;
    /// A booster was pressed of which the player has none.
    Stream<BoosterType> NotEnoughBoosters;

    /// Stops the free booster, or starts it over. Nothing happens without a panel.
    static void Enable(bool state);

    /// A tap on the free booster.
    void SetTakeBooster();
    /// The answer to the offer to double the free booster. Goes back to the main state.
    void CloseBoostersBanner(bool state);
    void StartAnimation(BoosterType type);

private:
    void Start() override;
    void Slide();
    void OnPressed(BoosterType type);

    FreeBooster& _freeBooster;
    bool _shown = false;
    ConnectionCollector _connections;
};

}  // namespace vellmora
