/*
 * Puts the jackpot and the money gun on the hud, each as an object with a rig, an animator and the
 * controller that runs it. Both go behind what the hud already holds and ignore the pointer, so
 * they can play over the main screen without taking touches.
 */
#include "economy/boosters/JackpotController.h"
#include "economy/boosters/MoneyGunController.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Rig.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Particles.h"
#include "scenes/boosters/BoostersScene.h"
#include "scenes/main/MainLayers.h"

namespace vellmora {

namespace {

/// Behind the hud's buttons, and out of the swiping finger's way.
Object& AddEffect(Object& hud, std::string name, Vec2 anchor, float y) {
    Object& effect = hud.AddChild(std::move(name)).Anchored(anchor).At(0, y);
    effect.IgnoresPointer = true;
    effect.SetAsFirstSibling();
    return effect;
}

void BuildJackpot(Object& hud) {
    Object& jackpot = AddEffect(hud, "JackpotRun", Anchor::Top, -MainLayers::TopBarHeight - 190);
    // Made before the rig, so that the coins fly behind it. With 22 a second and a life of about
    // 1.5 seconds, some 33 are in the air once the first burst has gone.
    Particles& shower = jackpot.AddChild("Shower").Sized(160, 40).Add<Particles>(
        ParticleStyle{.Sprites = {"effects/coin", "effects/coin_tilted", "effects/coin", "effects/seven",
                                  "effects/sparkle"},
                      .Burst = 14,
                      .PerSecond = 22,
                      .Lifetime = {1.3f, 1.7f},
                      .Speed = {450, 950},
                      .Direction = {15, 165},
                      .Spin = {-260, 260},
                      .Scale = {0.5f, 0.9f},
                      .Gravity = 2200});
    BuildRig(jackpot, "boosters/jackpot", "jackpot");
    jackpot.Add<Animator>("boosters/jackpot");
    jackpot.Add<JackpotController>(shower);
}

void BuildMoneyGun(Object& hud) {
    Object& gun = AddEffect(hud, "MoneyGun", Anchor::Bottom, MainLayers::BottomBarHeight);
    BuildRig(gun, "boosters/money_gun", "money_gun");
    // The animator is made while the argument is evaluated, so it exists before the controller.
    gun.Add<MoneyGunController>(gun.Add<Animator>("boosters/money_gun"));
}

}  // namespace

void BuildBoosterEffects(const MainLayers& layers) {
    // Each effect moves itself to the first place in the hud, so the gun, built second, ends up
    // behind the jackpot.
    BuildJackpot(layers.Hud);
    BuildMoneyGun(layers.Hud);
}

}  // namespace vellmora
