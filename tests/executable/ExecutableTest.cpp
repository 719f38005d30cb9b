#include <gmock/gmock.h>

#include <atomic>

#include "desktop/Loopback.h"
#include "executable/Executable.h"

namespace vellmora {

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

TEST_F(Executable, AClickAcceptsTheTermsAndASignalEndsTheGameSaved) {
    Process game = Launch();
    ASSERT_TRUE(ReachesTheMainScene(game)) << game.Errors();
    const std::string window = Window();
    EXPECT_THAT(Xdotool({"getwindowgeometry", window}), HasSubstr("540x960"));

    // Again and again, since the curtain and the opening window swallow the first clicks.
    const auto accepted = [this] { return Document("license_accept").find("true") != std::string::npos; };
    ASSERT_TRUE(Eventually([&] {
        Xdotool({"mousemove", "--window", window, "270", "755", "click", "1"});
        return Eventually(accepted, 300ms);
    }));

    const std::string playedBefore = Document("loco_span");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0);
    EXPECT_EQ(game.Errors(), "");
    EXPECT_NE(Document("loco_span"), playedBefore);
    EXPECT_TRUE(accepted());
    for (const char* id : {"adsavailable", "InstallTime", "prestigeItemLevelVer4", "NonConsumableInShop",
                           "StartFreeBoosterGive", "Crystals", "UniqueID"}) {
        EXPECT_NE(Document(id), "") << "a first start leaves " << id;
    }
}

/// Ends that come from outside the game's window.
class Ending : public Executable {
protected:
    /// Plays a moment on the main scene, ends the game by `end`, and checks that it ended with `status` and
    /// saved its play time, which a pause or a quit writes and the autosave does not.
    void ExpectItEndsSaved(const std::function<void(Process&)>& end, int status) {
        Process game = Launch();
        ASSERT_TRUE(ReachesTheMainScene(game)) << game.Errors();
        const std::string playedBefore = Document("loco_span");
        std::this_thread::sleep_for(1s);
        end(game);
        EXPECT_EQ(game.ExitCode(), status) << game.Errors();
        EXPECT_NE(Document("loco_span"), playedBefore);
    }
};

TEST_F(Ending, AClosedTerminalEndsTheGameSaved) {
    ExpectItEndsSaved([](Process& game) { game.Signal(SIGHUP); }, 0);
}

// Not a clean end, so that whatever started the game learns that it did not end as the player asked.
TEST_F(Ending, ALostDisplayEndsTheGameSavedWithStatus1) {
    ExpectItEndsSaved([this](Process&) { LoseTheDisplay(); }, 1);
    EXPECT_THAT(Log(), HasSubstr("The display has gone away. The game saves and ends"));
}

TEST_F(Executable, MinimisedItRestsAndASecondCopyTouchesNothing) {
    Process game = Launch();
    ASSERT_TRUE(ReachesTheMainScene(game)) << game.Errors();
    const std::string window = Window();
    const auto pausesOrResumesOn = [&](const std::string& command) {
        const std::string stamp = Document("loco_stamp");
        Xdotool({command, window});
        return Eventually([&] { return Document("loco_stamp") != stamp; });
    };
    ASSERT_TRUE(pausesOrResumesOn("windowunmap"));
    std::this_thread::sleep_for(1s);

    const double usedBefore = game.ProcessorSeconds();
    std::this_thread::sleep_for(2s);
    EXPECT_LT(game.ProcessorSeconds() - usedBefore, 0.1);

    const auto files = PlayerFiles();
    Process second = Launch();
    EXPECT_EQ(second.ExitCode(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr("already running"));
    EXPECT_EQ(PlayerFiles(), files);

    EXPECT_TRUE(pausesOrResumesOn("windowmap"));
    EXPECT_TRUE(pausesOrResumesOn("windowunmap"));
    game.Signal(SIGINT);
    EXPECT_EQ(game.ExitCode(), 0);
}

TEST_F(Executable, ABadSettingIsNamedAndQuittingWaitsForNoServer) {
    std::atomic<bool> asked = false;
    std::atomic<bool> ended = false;
    const LoopbackServer stalling(SOCK_STREAM, [&](const std::string&) {
        asked = true;
        Eventually([&] { return ended.load(); });
        return "";
    });
    WriteSettings(R"("TimeServers": [], "LeaderboardId": 5, "RemoteConfigUrl": ")" + stalling.Url() + '"');
    Process game = Launch();
    EXPECT_TRUE(Eventually([&] { return asked || game.HasEnded(); }));

    game.Signal(SIGINT);
    EXPECT_TRUE(Eventually([&] { return game.HasEnded(); }, 5s));
    ended = true;
    EXPECT_EQ(game.ExitCode(), 0);
    EXPECT_THAT(game.Errors(), testing::MatchesRegex("[^\n]*settings.json[^\n]*LeaderboardId[^\n]*\n"));
}

TEST_F(Executable, WhatPreventsAStartIsSaidPlainly) {
    const auto expectRefusal = [](Process&& game, const std::string& message) {
        EXPECT_EQ(game.ExitCode(), 1) << message;
        EXPECT_THAT(game.Errors(), HasSubstr(message));
    };
    std::filesystem::copy_file(VELLMORA_EXECUTABLE, Home / "alone");
    expectRefusal(Launch(Home / "alone"), "cannot find its resources");

    // The libraries' own complaints about the missing display stay off the terminal.
    Display = "DISPLAY=";
    Process withoutDisplay = Launch();
    EXPECT_EQ(withoutDisplay.ExitCode(), 1);
    EXPECT_THAT(withoutDisplay.Errors(), testing::MatchesRegex("[^\n]*no display[^\n]*\n"));

    std::filesystem::remove_all(Home / "vellmora");
    WriteFileAtomically(Home / "vellmora", "a file in the folder's place");
    expectRefusal(Launch(), "cannot write to its folder");
}

}  // namespace

}  // namespace vellmora
