#include "flow/wipe/ForgetPlayer.h"

#include "core/Context.h"
#include "platform/online/Analytics.h"
#include "platform/online/AppSuite.h"
#include "platform/online/Attribution.h"
#include "platform/online/Online.h"
#include "platform/online/SignIn.h"
#include "services/SocialLoginController.h"

namespace vellmora {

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

}  // namespace vellmora
