#include "flow/wipe/RemoveProgressState.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Localize.h"
#include "flow/options/ShowOptionsState.h"
#include "flow/wipe/StartGame.h"
#include "flow/wipe/WipeConfirmWindow.h"
#include "ui/ShowSimplePopupWindow.h"

namespace vellmora {

Routine RemoveProgressState::OnEnter(EntryArgs /*args*/) {
    if (_deleteAllData) {
        Erase();
        co_return;
    }
    WipeConfirmWindow& window = *WipeConfirmWindow::Instance;
    // It ends with this state, so the answer to a later question can never reach this one.
    TheFsm().CurrentCollector +=
        window.OnWipeConfirmWindowClicked.Listen([this](bool confirmed) { OnAnswer(confirmed); });
    co_await window.Show();
}

void RemoveProgressState::OnAnswer(bool confirmed) {
    WipeConfirmWindow::Instance->Hide();
    if (confirmed) {
        Erase();
    } else {
        GoTo<ShowOptionsState>();
    }
}

void RemoveProgressState::Erase() {
    // The save is out of reach, so it would come back whole at the next start: the wipe is refused as one
    // that the file refused. The wipe scene would also replace this run with a new one, so the player is told
    // here, and the game goes on as it was, signed in and known to the services.
    if (!Context::Current().SavesTheRun()) {
        GoTo<ShowSimplePopupWindow>(Localize("save.wipe_refused"), Localize("save.title"), "OK");
        return;
    }
    if (_deleteAllData) StartGame::ForgetsThePlayer = true;
    TheData().Drop();
}

}  // namespace vellmora
