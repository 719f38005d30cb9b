/*
 * Plays one of three timed effects: `Show` fills in the texts and pictures, then `PlayEffect`
 * switches the effect's object on and waits. A tween on that object, not the waiting routine,
 * switches it off again.
 */
#include "ui/InappEffectController.h"

#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/tweens/Tween.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

namespace {

constexpr float MoneySeconds = 4;
constexpr float CrystalSeconds = 1.917f;
constexpr float BoosterSeconds = 2.067f;

void FillSlot(const InappEffectController::BoosterSlot& slot, const Sprite* picture,
              const std::string& count) {
    // A null picture hides the whole slot, which is how `Show` empties the slots it does not need.
    slot.Root.SetActive(picture != nullptr);
    slot.Picture.Picture = picture;
    slot.Count.SetValue("x" + count);
}

Routine PlayEffect(Object* effect, float seconds) {
    // Off first, so that an effect that is still running starts over.
    effect->SetActive(false);
    effect->SetActive(true);
    // The tween changes nothing on its way and serves as a timer of the same length as the wait
    // below.
    Tween::Custom(*effect, seconds, [](float) {}).OnComplete([effect] { effect->SetActive(false); });
    co_await WaitSeconds(seconds);
}

}  // namespace

InappEffectController::InappEffectController(Widgets widgets) : _widgets(widgets) {
    for (Object* effect : {&widgets.MoneyEffect, &widgets.CrystalEffect, &widgets.BoosterEffect})
        effect->SetActive(false);
}

// The strings come by value, so the suspended routine keeps its own copies.
Routine InappEffectController::Show(InappEffectType type, std::string addition, const Sprite* picture,
                                    const Sprite* secondPicture, std::string secondAddition) {
    if (type == InappEffectType::Money) {
        co_await PlayEffect(&_widgets.MoneyEffect, MoneySeconds);
    } else if (type == InappEffectType::Crystal) {
        _widgets.CrystalText.SetValue("+" + addition + " <sprite=\"crystal\" index=1>");
        co_await PlayEffect(&_widgets.CrystalEffect, CrystalSeconds);
    } else {
        // The second picture alone decides the layout. One picture with "3" fills Single with "x3"
        // and hides First and Second; two with "3" and "5" hide Single and show "x3" and "x5".
        const bool pair = secondPicture != nullptr;
        FillSlot(_widgets.Single, pair ? nullptr : picture, addition);
        FillSlot(_widgets.First, pair ? picture : nullptr, addition);
        FillSlot(_widgets.Second, secondPicture, secondAddition);
        co_await PlayEffect(&_widgets.BoosterEffect, BoosterSeconds);
    }
}

}  // namespace vellmora
