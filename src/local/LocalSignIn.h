#pragma once

#include "local/LocalState.h"
#include "platform/base/Lifetime.h"
#include "platform/online/SignIn.h"

namespace vellmora {

/// Signs in to one account that exists on this machine only, through the sheet "SignInSheet".
class LocalSignIn final : public SignIn, public Mortal {
public:
    /// While not empty, signing in and refreshing the token fail with this text.
    std::string Error;

    /// Fifteen digits, made when first needed. Listing it in the setting `FbDeveloperIds` makes a developer.
    std::string AccountId();
    void SetAccountId(const std::string& id);

    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> done) override;
    /// Nobody counts this app's launches.
    void ActivateApp() override {}
    bool IsLoggedIn() const override;
    void RefreshCurrentAccessToken(Answer answer) override;
    void LogInWithReadPermissions(Answer answer) override;
    void LogOut() override { SetLoggedIn(false); }

private:
    void SetLoggedIn(bool loggedIn);
    SignInResult Token();

    LocalState _state{"signin"};
    bool _initialized = false;
};

}  // namespace vellmora
