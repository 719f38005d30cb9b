#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace vellmora {

class Image;
struct Sprite;
class Text;

enum class InappEffectType { Money, Crystal, Booster };

/// The celebration of a purchase or a reward, over the whole screen.
class InappEffectController final : public SceneSingleton<InappEffectController> {
public:
    struct BoosterSlot {
        Object& Root;
        Image& Picture;
        Text& Count;
    };
    struct Widgets {
        Object& MoneyEffect;
        Object& CrystalEffect;
        Object& BoosterEffect;
        Text& CrystalText;
        BoosterSlot Single;
        BoosterSlot First;
        BoosterSlot Second;
    };

    explicit InappEffectController(Widgets widgets);

    /// Lasts as long as the effect, which goes away by itself even when the routine is cut short. Money needs
    /// no arguments, crystals the amount, boosters one or two counts with their pictures.
    Routine Show(InappEffectType type, std::string addition = {}, const Sprite* picture = nullptr,
                 const Sprite* secondPicture = nullptr, std::string secondAddition = {});

private:
    Widgets _widgets;
};

}  // namespace vellmora
