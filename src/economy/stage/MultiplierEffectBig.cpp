/*
 * Flashes the picture of a multiplier for 1.3 seconds over the game, doing nothing while no
 * instance exists.
 */
#include "economy/stage/MultiplierEffectBig.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "platform/engine/widgets/Image.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

constexpr int JackpotFactor = 20;
constexpr float FlashSeconds = 1.3f;

}  // namespace

void MultiplierEffectBig::Awake() {
    Owner().SetActive(false);
}

void MultiplierEffectBig::Show(int mult) {
    if (Instance == nullptr) return;
    // Factors below 20 are not shown during the jackpot, and none is while the money gun has time
    // left.
    if ((mult < JackpotFactor && TheData().X20Mult.Active()) || TheData().MoneyGunTime.Value() > 0) return;
    Sounder::Play("multiplicator");
    // Switched off and on so that a repeated call shows the effect afresh.
    Instance->Owner().SetActive(false);
    Instance->Owner().SetActive(true);
    Instance->_icon.Picture = Instance->_atlas.GetSprite("x" + std::to_string(mult));
    Instance->StartRoutine(Instance->HideLater());
}

Routine MultiplierEffectBig::HideLater() {
    co_await WaitSeconds(FlashSeconds);
    Owner().SetActive(false);
}

}  // namespace vellmora
