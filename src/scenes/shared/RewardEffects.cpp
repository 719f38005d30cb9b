/*
 * Builds the three effects that celebrate a reward of money, crystals or boosters. Each starts
 * from the same base of rays and flying particles with an empty prize object, which is then filled
 * with its own pictures and texts. One controller receives the three roots, the crystal amount and
 * the booster slots, and each root carries an animator.
 */
#include "platform/engine/animation/Animator.h"
#include "platform/engine/widgets/Particles.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/MainLayers.h"
#include "scenes/shared/SharedScene.h"
#include "ui/InappEffectController.h"

namespace vellmora {

namespace {

struct EffectParts {
    Object& Root;
    Object& Prize;
};

/// Rays, a fountain of small things and a prize that pops up in the middle.
EffectParts AddEffect(Object& parent, const std::string& name, std::vector<std::string> fountain,
                      float perSecond) {
    Object& root = parent.AddChild(name);
    Object& shine = root.AddChild("Shine");
    AddImage(shine, "Glow", "ui/glow", {}, {1000, 1000}).Tint = Palette::Cream;
    AddRays(shine, {}, 1050);
    // The directions are centred on 90, straight up, and spread 55 to either side. With speed in
    // units per second, the fastest particle climbs for 1500 / 2400 = 0.625 seconds, less than the
    // shortest lifetime of 1.1, so particles fall back before they vanish.
    root.AddChild("Fountain")
        .Sized(120, 120)
        .Add<Particles>(ParticleStyle{.Sprites = std::move(fountain),
                                      .Burst = 26,
                                      .PerSecond = perSecond,
                                      .Lifetime = {1.1f, 1.6f},
                                      .Speed = {700, 1500},
                                      .Direction = {35, 145},
                                      .Spin = {-300, 300},
                                      .Scale = {0.6f, 1.1f},
                                      .Gravity = 2400});
    // The prize is added last so that whatever the caller puts into it lies over the rays and the
    // fountain.
    return {root, root.AddChild("Prize")};
}

InappEffectController::BoosterSlot AddSlot(Object& prize, const std::string& name, float x, float size) {
    Object& slot = prize.AddChild(name).At(x, 0);
    // The count begins where the picture ends. For a size of 360 the picture's foot is at 40 - 180
    // = -140, and the text, 160 high and centred at -220, has its top there too.
    return {slot, AddImage(slot, "Picture", {}, {0, 40}, {size, size}),
            AddText(slot, "Count", Styles::Outlined(130).Colored(Palette::Gold), {0, -size / 2 - 40},
                    {size, 160})};
}

}  // namespace

void BuildRewardEffects(const MainLayers& layers) {
    // Effects cover the middle of the screen, so the layer lets taps through to what lies beneath.
    layers.Effects.IgnoresPointer = true;

    const EffectParts money =
        AddEffect(layers.Effects, "MoneyEffect",
                  {"effects/coin", "effects/coin_tilted", "effects/bill", "effects/wad"}, 30);
    AddImage(money.Prize, "Bag", "effects/money_bag", {}, {520, 520});
    money.Root.Add<Animator>("shared/money_reward");

    const EffectParts crystals =
        AddEffect(layers.Effects, "CrystalEffect", {"effects/crystal", "effects/sparkle"}, 12);
    AddImage(crystals.Prize, "Chest", "effects/crystal_chest", {0, 60}, {500, 500});
    AddImage(crystals.Prize, "Ribbon", "effects/ribbon", {0, -250});
    // Made after the ribbon and placed on it, so the number reads over the band.
    Text& amount = AddText(crystals.Prize, "Amount", Styles::Outlined(84), {0, -244}, {460, 110});
    crystals.Root.Add<Animator>("shared/reward");

    const EffectParts boosters =
        AddEffect(layers.Effects, "BoosterEffect", {"effects/star", "effects/bolt", "effects/sparkle"}, 12);
    // The single slot fills the middle, while the pair spans -400 to -40 and 40 to 400. The single
    // one reaches 220 to each side and would overlap both, so it is an alternative to them.
    layers.Controllers.Add<InappEffectController>(InappEffectController::Widgets{
        money.Root, crystals.Root, boosters.Root, amount, AddSlot(boosters.Prize, "Single", 0, 440),
        AddSlot(boosters.Prize, "First", -220, 360), AddSlot(boosters.Prize, "Second", 220, 360)});
    // The slots are made inside the call above, so this animator, like the other two, is added
    // once its tree is complete.
    boosters.Root.Add<Animator>("shared/reward");
}

}  // namespace vellmora
