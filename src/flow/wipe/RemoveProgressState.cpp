#include "flow/wipe/RemoveProgressState.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "flow/options/ShowOptionsState.h"
#include "flow/wipe/StartGame.h"
#include "flow/wipe/WipeConfirmWindow.h"

namespace vellmora {

Routine RemoveProgressState::OnEnter(EntryArgs /*args*/) {
    if (_deleteAllData) {
        StartGame::ForgetsThePlayer = true;
        TheData().Drop();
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
        TheData().Drop();
    } else {
        GoTo<ShowOptionsState>();
    }
}

}  // namespace vellmora
