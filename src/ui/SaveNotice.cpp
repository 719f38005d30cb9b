#include "ui/SaveNotice.h"

#include "core/Context.h"
#include "core/data/OpenSave.h"
#include "core/gamedata/Localize.h"
#include "flow/wipe/StartGame.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"

namespace vellmora {

SaveNotice::SaveNotice(Widgets widgets) : _description(widgets.Description) {
    OnClickWithSound(widgets.Ok, [this] { Owner().Destroy(); });
}

void SaveNotice::Start() {
    // A save that opened wrongly says more than the refused wipe that came before.
    const bool wipeRefused = std::exchange(*StartGame::WipeRefused, false);
    switch (Context::Current().HowTheSaveOpened()) {
        case SaveOutcome::Fine:
            if (!wipeRefused) return Owner().Destroy();
            return _description.SetValue(Localize("save.wipe_refused"));
        case SaveOutcome::Restored: return _description.SetValue(Localize("save.restored"));
        case SaveOutcome::StartedAnew: return _description.SetValue(Localize("save.anew"));
        case SaveOutcome::Unavailable: return _description.SetValue(Localize("save.unavailable"));
    }
}

}  // namespace vellmora
