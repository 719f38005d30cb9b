/*
 * Follows the sign-in service and mirrors its state into the saved data and into cells that others
 * can watch. Init must come first, since the other methods use the data pointer it sets. It
 * restores an earlier sign-in, and from then on each signal of LoginLogout leads to signing out,
 * signing in or a message. Every change of state goes through Publish, and a sign-in also decides
 * developer mode.
 */
#include "services/SocialLoginController.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/gamedata/Gd.h"
#include "core/remote/GameDataDownloadManager.h"
#include "platform/base/Log.h"
#include "platform/device/Devices.h"
#include "platform/device/Network.h"
#include "platform/device/Preferences.h"
#include "platform/device/Settings.h"
#include "platform/online/Analytics.h"
#include "platform/online/Online.h"
#include "platform/online/SignIn.h"
#include "services/analytics/CustomDimension.h"
#include "ui/InfoView.h"

namespace vellmora {

namespace {

/// Developer mode as it was last applied to the cache of downloaded game data.
constexpr const char* DeveloperAccountKey = "DeveloperAccount";

void ApplyToGameDataCache(bool developer) {
    Preferences& preferences = Device().Preferences;
    const int state = developer ? 1 : 0;
    // The cache is cleared only when the mode differs from the one last applied, so signing in
    // again with the same kind of account keeps the downloads.
    if (preferences.GetInt(DeveloperAccountKey) != state) GameDataDownloadManager::ClearGameDataCache();
    preferences.SetInt(DeveloperAccountKey, state);
    preferences.Save();
}

void SetSignInDimension(bool signedIn) {
    Online<Analytics>().SetCustomDimension(CustomDimension::SignIn,
                                           signedIn ? CustomDimension::SignedIn : CustomDimension::SignedOut);
}

void LogFailure(const SignInResult& result) {
    if (!result.Error.empty()) Log::Failure("Signing in failed: " + result.Error);
}

}  // namespace

void SocialLoginController::Init() {
    Init(TheData());
}

void SocialLoginController::Init(Data& data) {
    _data = &data;
    LoginLogout.Listen([this] { OnLoginLogout(); }).KeepForever();
    // After a progress wipe the service is ready already, and may still hold the player's sign-in.
    if (Online<SignIn>().IsInitialized()) return RestoreSignIn();
    // The answer may come after this object is gone, and WhileAlive guards the captured pointer.
    Online<SignIn>().Initialize(WhileAlive([this] {
        Online<SignIn>().ActivateApp();
        RestoreSignIn();
    }));
}

void SocialLoginController::RestoreSignIn() {
    const bool loggedIn = Online<SignIn>().IsLoggedIn();
    if (loggedIn) {
        Online<SignIn>().RefreshCurrentAccessToken(
            WhileAlive([this](const SignInResult& result) { OnTokenRefreshed(result); }));
    }
    // Without internet the service cannot know, so the last known state stays.
    const bool surelySignedOut = !loggedIn && Device().Network.IsReachable();
    // Can keep or clear the saved state but never raise it. If the service is logged in while the
    // saved flag is false, the state stays false until the token's refresh is answered.
    Publish(_data->FBLogin.Value() && !surelySignedOut);
}

void SocialLoginController::OnTokenRefreshed(const SignInResult& result) {
    // Comes before the check for failure, because the service's own state counts even when the
    // refresh failed. In that case FbId and the dimension keep their values.
    Publish(Online<SignIn>().IsLoggedIn());
    if (result.Failed()) return LogFailure(result);
    FbId.SetValue(result.UserId.value_or(""));
    SetSignInDimension(IsLogginned.Value());
}

void SocialLoginController::OnLoginLogout() {
    auto& service = Online<SignIn>();
    if (!service.IsInitialized() || _awaitingLogin) return;
    if (service.IsLoggedIn()) {
        SignOut();
    } else if (Device().Network.IsReachable()) {
        // Set before the request, so that an answer given at once would still clear it. Until
        // OnLoginAnswered runs, further signals are dropped.
        _awaitingLogin = true;
        service.LogInWithReadPermissions(
            WhileAlive([this](const SignInResult& result) { OnLoginAnswered(result); }));
    } else {
        Publish(false);
        if (InfoView::Instance) InfoView::Instance->Show(Gd::Localize("message_check_internet"));
    }
}

void SocialLoginController::SignOut() {
    Online<SignIn>().LogOut();
    FbId.SetValue("");
    SetSignInDimension(false);
    // Signed out counts as not being a developer, so game data downloaded in developer mode is
    // cleared here.
    ApplyToGameDataCache(false);
    Publish(false);
}

void SocialLoginController::OnLoginAnswered(const SignInResult& result) {
    _awaitingLogin = false;
    if (result.Failed()) {
        LogFailure(result);
    } else {
        FbId.SetValue(result.UserId.value_or(""));
        // The id and the developer mode are settled before Publish, so whoever reacts to
        // IsLogginned finds both up to date.
        CheckFbId(FbId.Value());
    }
    SetSignInDimension(!result.Failed());
    Publish(!result.Failed());
}

void SocialLoginController::CheckFbId(const std::string& id) {
    // An empty id never counts as a developer, even if the setting lists an empty entry.
    const bool developer = !id.empty() && std::ranges::count(Device().Settings.FbDeveloperIds, id) > 0;
    _data->IsDeveloper.SetValue(developer);
    _data->IsDeveloper.ForceSetSave();
    ApplyToGameDataCache(developer);
}

// Writes and saves the stored flag first and sets the live cell last, so a listener of the cell
// reads a matching FBLogin.
void SocialLoginController::Publish(bool signedIn) {
    _data->FBLogin.SetValue(signedIn);
    _data->FBLogin.ForceSetSave();
    IsLogginned.SetValue(signedIn);
}

}  // namespace vellmora
