#include "flow/wipe/StartGame.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/startup/SceneNames.h"
#include "platform/engine/Engine.h"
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
    // All of it was asked for: what the other services keep of this installation goes as well, its id with
    // it, so that nothing ties the next game to this one.
    Online<Analytics>().EraseData();
    Online<AppSuite>().EraseData();
    if (Online<SignIn>().IsLoggedIn()) {
        Online<SignIn>().LogOut();
        Context::Current().SocialLogin.IsLogginned.SetValue(false);
    }
}

}  // namespace

void StartGame::Start() {
    const bool forget = std::exchange(*ForgetsThePlayer, false);
    if (!TheData().Db()->Wipe()) {
        WipeRefused = true;
    } else if (forget) {
        ForgetPlayer();
    }
    Engine::Current().LoadScene(MainSceneName);
}

void StartGame::OnDestroy() {
    // No sooner: what is kept across scenes runs here too, and could build the next run without its scene.
    Context::Clear();
}

}  // namespace vellmora
