/*
 * Checks signing in and out through the controller, together with the save and the analytics hub.
 * LoginLogout is a toggle: sent while signed out it opens the sign-in sheet, and sent while signed
 * in it signs out. The account lives in the sign-in service, apart from the save, so the tests
 * restart or wipe the run to see which of the two decides.
 */
#include "services/HubBench.h"

namespace vellmora {

namespace {

struct SocialLogin : HubBench {
    SocialLogin() {
        // Set before the run starts, so that it is the account of every sign-in below.
        Services->SignIn.SetAccountId("123");
        StartRun();
    }

    void SignIn() {
        Login->LoginLogout.Send();
        Tap("SignInSheet/Accept");
    }

    /// An empty account is nobody.
    void ExpectSignedInAs(const std::string& account) {
        EXPECT_EQ(Login->FbId.Value(), account);
        EXPECT_EQ(Login->IsLogginned.Value(), !account.empty());
        EXPECT_EQ(Saved->FBLogin.Value(), !account.empty());
        EXPECT_EQ(Hub->GetDimension(2), account.empty() ? "no_auth" : "FB");
    }
};

TEST_F(SocialLogin, ASignInOutlastsARestartAndAWipeUntilTheNextPress) {
    SignIn();
    ExpectSignedInAs("123");
    Restart();
    ExpectSignedInAs("123");
    WipeProgress();
    ExpectSignedInAs("123");

    Login->LoginLogout.Send();
    ExpectSignedInAs("");
    Restart();
    ExpectSignedInAs("");
}

TEST_F(SocialLogin, CancellingFailingAndBeingOfflineLeaveThePlayerSignedOut) {
    Login->LoginLogout.Send();
    Login->LoginLogout.Send();
    Tap("SignInSheet/Cancel");
    EXPECT_EQ(Find("SignInSheet"), nullptr) << "the second press opened a sheet of its own";
    ExpectSignedInAs("");

    Services->SignIn.Error = "refused";
    SignIn();
    ExpectSignedInAs("");
    // Only the refusal is logged; cancelling the sheet before it was no failure.
    EXPECT_EQ(Failures.size(), 1U);

    Restart(/*online=*/false);
    Login->LoginLogout.Send();
    EXPECT_EQ(Find("SignInSheet"), nullptr);
    ExpectSignedInAs("");
}

TEST_F(SocialLogin, ALostSignInIsNoticedOnlyWithInternet) {
    SignIn();
    // Signs out behind the controller's back. Offline it goes by what the save says; the next
    // start with internet corrects it.
    Services->SignIn.LogOut();
    Restart(/*online=*/false);
    EXPECT_TRUE(Login->IsLogginned.Value());
    Restart();
    EXPECT_FALSE(Login->IsLogginned.Value());
}

TEST_F(SocialLogin, AnAnswerToTheRunBeforeAWipeChangesNothing) {
    Config.FbDeveloperIds = {"123"};
    Login->LoginLogout.Send();
    // Replaces the controller and the save while the sheet is still open. The account is on the
    // developer list, so an answer that reached the new run would make its player a developer.
    WipeProgress();
    Tap("SignInSheet/Accept");
    EXPECT_FALSE(Saved->IsDeveloper.Value());
}

TEST_F(SocialLogin, ADeveloperStaysOneAfterSigningOutAndEachChangeClearsTheDownload) {
    // Puts a cache file in place, toggles the sign-in and tells whether the file is gone.
    // Successive calls therefore sign in, out, in and out again.
    const auto pressClearsTheDownload = [this] {
        const std::string cache = Folder / "gamedata.gda";
        WriteFileAtomically(cache, "cached");
        Login->IsLogginned.Value() ? Login->LoginLogout.Send() : SignIn();
        return !ReadFile(cache);
    };
    EXPECT_FALSE(pressClearsTheDownload());
    EXPECT_FALSE(pressClearsTheDownload());
    EXPECT_FALSE(Saved->IsDeveloper.Value());

    Config.FbDeveloperIds = {"123"};
    EXPECT_TRUE(pressClearsTheDownload());
    Restart();
    // This press signs out. It still clears the download, because the developer mark stays in the
    // save.
    EXPECT_TRUE(pressClearsTheDownload());
    EXPECT_TRUE(Saved->IsDeveloper.Value());
}

}  // namespace

}  // namespace vellmora
