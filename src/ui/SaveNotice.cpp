#include "ui/SaveNotice.h"

#include "core/Context.h"
#include "core/data/OpenSave.h"
#include "core/gamedata/Localize.h"
#include "flow/wipe/StartGame.h"
#include "platform/base/Log.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"

namespace vellmora {

SaveNotice::SaveNotice(Widgets widgets) : _description(widgets.Description) {
    OnClickWithSound(widgets.Ok, [this] {
        Log::Trace("The save notice is closed");
        Owner().Destroy();
    });
}

void SaveNotice::Start() {
    // A save that opened wrongly says more than the refused wipe that came before.
    const bool wipeRefused = std::exchange(*StartGame::WipeRefused, false);
    const char* told = nullptr;
    switch (Context::Current().HowTheSaveOpened()) {
        case SaveOutcome::Fine: told = wipeRefused ? "save.wipe_refused" : nullptr; break;
        case SaveOutcome::Restored: told = "save.restored"; break;
        case SaveOutcome::Recovered: told = "save.recovered"; break;
        case SaveOutcome::StartedAnew: told = "save.anew"; break;
        case SaveOutcome::Unavailable: told = "save.unavailable"; break;
        case SaveOutcome::DiskFull: told = "save.unavailable_full"; break;
    }
    // What the player was told about the save belongs in the log beside the failure that led to it. A start
    // with nothing to tell says so too, so that the log shows how every start found its save.
    if (told == nullptr) {
        Log::Trace("The save notice has nothing to tell");
        return Owner().Destroy();
    }
    Log::Trace(std::string("The save notice tells ") + told);
    _description.SetValue(Localize(told));
}

}  // namespace vellmora
