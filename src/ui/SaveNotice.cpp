#include "ui/SaveNotice.h"

#include "core/Context.h"
#include "core/data/OpenSave.h"
#include "core/gamedata/Localize.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"

namespace vellmora {

SaveNotice::SaveNotice(Widgets widgets) : _description(widgets.Description) {
    OnClickWithSound(widgets.Ok, [this] { Owner().Destroy(); });
}

void SaveNotice::Start() {
    switch (Context::Current().HowTheSaveOpened()) {
        case SaveOutcome::Fine: return Owner().Destroy();
        case SaveOutcome::Restored: return _description.SetValue(Localize("save.restored"));
        case SaveOutcome::StartedAnew: return _description.SetValue(Localize("save.anew"));
        case SaveOutcome::Unavailable: return _description.SetValue(Localize("save.unavailable"));
    }
}

}  // namespace vellmora
