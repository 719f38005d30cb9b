/*
 * Fills in and shows the parts common to both end screens, and keeps their crystal counter in step
 * with the balance.
 */
#include "events/ending/EndScreen.h"

#include "core/Context.h"
#include "core/GameContext.h"
#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Utils.h"

namespace vellmora {

void EndScreen::Show(const char* priceKey, std::int64_t price) const {
    // A balance equal to the price is enough. The colour is only a hint: the button stays
    // pressable when red, so that a press can lead to the offer of a pack.
    const bool canPay = TheData().Crystals.Value() >= price;
    CrystalButtonPlate.Picture = GameContext::Instance->MainInfoListAtlas.GetSprite(
        canPay ? "window_gold_button" : "window_red_button");
    CrystalButtonText.SetValue(Localize(priceKey, price));
    DownloadBar.SetActive(false);
    SetPressable(true);
    GO.SetActive(true);
}

void EndScreen::SetPressable(bool pressable) const {
    for (Button* button : {&Exit, &ForCrystals, &ForVideo}) button->Interactable = pressable;
}

ActionDisposable EndScreen::BindCrystals() const {
    // The lambda refers to the text widget itself and not to this struct, so copies of the struct
    // may come and go while the binding lives.
    return TheData().Crystals.Bind([&counter = CrystalsCounterText](std::int64_t crystals) {
        counter.SetValue(Utils::ShortString(crystals));
    });
}

}  // namespace vellmora
