/*
 * Looks the key up in `Awake` alone, so the Text must be there by then.
 */
#include "ui/LocText.h"

#include "core/gamedata/Localize.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"

namespace vellmora {

void LocText::Awake() {
    Owner().Get<Text>()->SetValue(Localize(_key));
}

}  // namespace vellmora
