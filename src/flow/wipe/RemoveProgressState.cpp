#include "flow/wipe/RemoveProgressState.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "flow/options/ShowOptionsState.h"
#include "flow/wipe/WipeConfirmWindow.h"
#include "platform/online/Analytics.h"
#include "platform/online/AppSuite.h"
#include "platform/online/Attribution.h"
#include "platform/online/Online.h"
#include "platform/online/SignIn.h"
#include "services/SocialLoginController.h"

namespace vellmora {

namespace {

void ForgetPlayer() {
    Online<Attribution>().ForgetMe();
    // Until the terms are accepted again.
    Online<Analytics>().SetOptedOut(true);
    Online<Analytics>().EraseData();
    Online<AppSuite>().EraseData();
    if (Online<SignIn>().IsLoggedIn()) {
        Online<SignIn>().LogOut();
        Context::Current().SocialLogin.IsLogginned.SetValue(false);
    }
}

}  // namespace

Routine RemoveProgressState::OnEnter(EntryArgs /*args*/) {
    if (_deleteAllData) {
        ForgetPlayer();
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
