#include <gmock/gmock.h>

#include <atomic>
#include <map>

#include "desktop/Loopback.h"
#include "desktop/storage/SqliteConnection.h"
#include "executable/Process.h"
#include "platform/base/Strings.h"

namespace vellmora {

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// The real executable, on an X server of its own.
class Executable : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Eventually([this] { return _server.Output().ends_with('\n'); })) << _server.Errors();
        Display = "DISPLAY=:" + std::string(Trim(_server.Output()));
        WriteSettings(R"("Internet": "offline")");
    }

    /// A stray click must not open a browser.
    void WriteSettings(const std::string& members) const {
        WriteFileAtomically(Home / "vellmora/settings.json", R"({"PrivacyUrl": "", )" + members + "}");
    }

    Process Launch(const std::string& program = VELLMORA_EXECUTABLE) const {
        return {{program},
                {Display, "XDG_DATA_HOME=" + Home.Path, "HOME=" + Home.Path, "SDL_AUDIODRIVER=dummy"}};
    }

    bool ReachesTheMainScene(Process& game) const {
        Eventually([&] {
            return game.HasEnded() ||
                   ReadFile(Home / "vellmora/journal/analytics.jsonl").value_or("").find("Session start") !=
                       std::string::npos;
        });
        // The save is committed at the end of the frame that wrote the journal.
        return !game.HasEnded() && Eventually([this] { return !Document("sessionId").empty(); });
    }

    std::string Xdotool(Process::Words arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        Process tool(std::move(arguments), {Display});
        EXPECT_EQ(tool.ExitCode(), 0) << tool.Errors();
        return std::string(Trim(tool.Output()));
    }

    std::string Window() const {
        return Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Vellmora$"});
    }

    /// Empty when the save has none with this id.
    std::string Document(const std::string& id) const {
        const auto rows =
            SqliteConnection(Home / "vellmora/data.db").Run("SELECT body FROM documents WHERE id = ?", {id});
        return rows.empty() ? "" : rows[0][0];
    }

    std::map<std::string, std::filesystem::file_time_type> PlayerFiles() const {
        std::map<std::string, std::filesystem::file_time_type> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Home / "vellmora")) {
            files[entry.path()] = entry.last_write_time();
        }
        return files;
    }

    ScratchFolder Home;
    std::string Display;

private:
    Process _server{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1200x24", "-nolisten", "tcp", "-noreset"},
        {"PATH=/usr/bin:/bin"}};
};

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

    Display = "DISPLAY=";
    expectRefusal(Launch(), "no display");

    std::filesystem::remove_all(Home / "vellmora");
    WriteFileAtomically(Home / "vellmora", "a file in the folder's place");
    expectRefusal(Launch(), "cannot write to its folder");
}

}  // namespace

}  // namespace vellmora
