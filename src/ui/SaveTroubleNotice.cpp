/*
 * Compares the database's trouble with the one last told on each update, and changes the notice
 * only when saving stops or starts working. `_told` holds that state between updates.
 */
#include "ui/SaveTroubleNotice.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Localize.h"
#include "platform/base/Log.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Text.h"
#include "ui/Clicks.h"

namespace vellmora {

SaveTroubleNotice::SaveTroubleNotice(Widgets widgets)
    : _notice(widgets.Notice), _description(widgets.Description) {
    OnClickWithSound(widgets.Ok, [this] {
        Log::Trace("The save trouble notice is closed");
        // `_told` stays as it is, so a closed notice does not return while the same spell of
        // trouble lasts.
        _notice.SetActive(false);
    });
}

const char* SaveTroubleNotice::TextKey(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::None: return nullptr;
        case SaveTrouble::DiskFull: return "save.failing_full";
        case SaveTrouble::Locked: return "save.failing_locked";
        case SaveTrouble::DiskFailing: return "save.failing_error";
    }
    return nullptr;
}

void SaveTroubleNotice::Update() {
    const SaveTrouble trouble = TheData().Db()->Trouble();
    // A trouble that turns into another is still the one the player was told of.
    if ((trouble == SaveTrouble::None) == (_told == SaveTrouble::None)) return;
    _told = trouble;
    if (trouble == SaveTrouble::None) {
        Log::Trace("The save trouble notice goes, since saving works again");
        _notice.SetActive(false);
        return;
    }
    // None has returned above, so each of the listed troubles has a key here.
    const char* told = TextKey(trouble);
    Log::Trace(std::string("The save notice tells ") + told);
    _description.SetValue(Localize(told));
    _notice.SetActive(true);
}

}  // namespace vellmora
