/*
 * Opens the options window over the main screen and checks its buttons and the ways out of it.
 * SetUp leaves the window open, so a test begins inside it and has to call OpenOptions again after
 * a restart or an exit. Results are read from the audio, the clipboard and the local games service
 * as well as from the screen.
 */
#include "flow/FlowJourney.h"
#include "flow/options/ShowOptionsState.h"

namespace vellmora {

namespace {

class Options : public FlowJourney {
protected:
    void SetUp() override {
        Start(Save().PastTutorial());
        OpenOptions();
    }
};

TEST_F(Options, SoundGoesOffAndComesBackEvenAcrossARestart) {
    EXPECT_FLOAT_EQ(Audio.VolumeOf("main_theme"), 0.6f);
    Tap("Options/Sound");
    EXPECT_EQ(Audio.VolumeOf("main_theme"), 0);
    // The label names what the next tap would do, so it offers "on" while the sound is off.
    EXPECT_EQ(TextOf("Options/Sound"), Gd::Localize("sound_on"));

    KillAndRestart();
    EXPECT_EQ(Audio.VolumeOf("main_theme"), 0);
    OpenOptions();
    Tap("Options/Sound");
    EXPECT_FLOAT_EQ(Audio.VolumeOf("main_theme"), 0.6f);
    EXPECT_EQ(TextOf("Options/Sound"), Gd::Localize("sound_off"));
}

TEST_F(Options, EveryWayOutLeadsToTheMainScreenAndLeavesNoListener) {
    // Clicks is the number of click sounds an exit makes: a tap on the overlay closes the window
    // silently.
    const struct {
        const char* Name;
        Action Leave;
        int Clicks;
    } exits[] = {{"button", [&] { Tap("Options/Close"); }, 1},
                 {"back key", [&] { Back(); }, 1},
                 {"overlay", [&] { TapAt(At(0.5f, 0.13f)); }, 0}};
    // Counted with the window open, so every exit must bring the number down by exactly one; a
    // listener left behind would keep it level.
    const std::size_t listeners = TheData().Sound.ListenerCount();
    for (const auto& [name, leave, clicks] : exits) {
        SCOPED_TRACE(name);
        const int before = Audio.Started["button_click"];
        leave();
        Wait(0.5);
        EXPECT_EQ(StateName(), "GameState");
        EXPECT_FALSE(IsVisible("Windows/Options") || IsVisible("Tint") || IsVisible("Quit"));
        EXPECT_EQ(Audio.Started["button_click"] - before, clicks);
        EXPECT_EQ(TheData().Sound.ListenerCount(), listeners - 1);
        // Opened again for the next exit, which also brings the count of listeners back to where
        // it began.
        OpenOptions();
    }
}

TEST_F(Options, OpenedAgainWhileItClosesItStaysOpen) {
    Back();
    // Asks for the window at once, while the closing begun by the back key is still under way. Its
    // end must not take the new window or the tint with it.
    TheFsm().CurrentState->GoTo<ShowOptionsState>();
    Wait(2);
    EXPECT_EQ(StateName(), "ShowOptionsState");
    EXPECT_TRUE(CanTap("Options/Sound"));
    EXPECT_TRUE(IsVisible("Tint"));
}

TEST_F(Options, TheSignInButtonFollowsTheAccount) {
    Tap("Options/SignIn");
    Tap("SignInSheet/Accept");
    EXPECT_EQ(TextOf("Options/SignIn"), Gd::Localize("fb_logOut"));
    EXPECT_TRUE(IsVisible("Options/SignedIn"));
    Tap("Options/SignIn");
    EXPECT_EQ(TextOf("Options/SignIn"), Gd::Localize("fb_logIn"));
    EXPECT_FALSE(IsVisible("Options/SignedIn"));
}

TEST_F(Options, ThePlayerIdIsCopiedWhenThereIsOne) {
    const std::string id = TheData().UniqueID.Value();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(TextOf("Options/Id"), "Player ID: " + id);
    Tap("Options/PlayerId");
    EXPECT_TRUE(IsVisible("Options/Copied"));

    TheData().UniqueID.SetValue("");
    Tap("Options/PlayerId");
    EXPECT_EQ(TextOf("Options/Id"), "Player ID: ----");
    // With no id to copy, the tap must leave the clipboard as it was, holding the earlier id.
    EXPECT_EQ(System.Clipboard, id);
}

TEST_F(Options, TheGamesServicesScreensOpenOnlyAfterASignIn) {
    LocalGames& games = Services().Games;
    for (const std::string screen : {"Leaderboard", "Achievements"}) {
        games.RefusesSignIn = true;
        // A refused attempt leaves the service signed out, also in the second round, after the
        // first has signed in.
        games.Authenticate([](bool) {});
        Tap("Options/" + screen);
        EXPECT_FALSE(IsVisible(screen + "Sheet"));

        games.RefusesSignIn = false;
        // The first tap has to sign in before the sheet opens; the second finds the player signed
        // in already.
        for (int time = 0; time < 2; ++time) {
            Tap("Options/" + screen);
            Tap(screen + "Sheet/Close");
        }
    }
    EXPECT_EQ(StateName(), "ShowOptionsState");
}

}  // namespace

}  // namespace vellmora
