#pragma once

#include <string>

#include "core/reactive/Cell.h"
#include "core/reactive/Stream.h"
#include "platform/base/Lifetime.h"

namespace vellmora {

class Data;
struct SignInResult;

/// Keeps the sign-in state, and decides developer mode by the account that signs in.
class SocialLoginController : public Mortal {
public:
    Cell<bool> IsLogginned;
    /// Empty while nobody is signed in.
    Cell<std::string> FbId;
    /// Each signal signs out when signed in, and otherwise signs in. One that comes before the service is
    /// ready, or while a sign-in waits for its answer, is lost.
    EmptyStream LoginLogout;

    /// Once the saved data is loaded.
    void Init();
    /// The same on this saved data, in place of the locator's.
    void Init(Data& data);

    /// Switches developer mode on or off for the account.
    void CheckFbId(const std::string& id);

private:
    void RestoreSignIn();
    void OnTokenRefreshed(const SignInResult& result);
    void OnLoginLogout();
    void SignOut();
    void OnLoginAnswered(const SignInResult& result);
    void Publish(bool signedIn);

    Data* _data = nullptr;
    bool _awaitingLogin = false;
};

}  // namespace vellmora
