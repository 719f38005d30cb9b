#include <filesystem>
#include <memory>

#include "desktop/storage/FileLock.h"
#include "desktop/storage/SqliteDatabase.h"
#include "executable/StoreRun.h"
#include "harness/OfferSaves.h"

namespace vellmora {

namespace {

namespace fs = std::filesystem;

/// A run beside a program that holds the save, which plays a new game in memory and keeps nothing of it.
class LockedRun : public StoreRun {
protected:
    static constexpr double Fortune = 777;

    void SetUp() override {
        StoreRun::SetUp();
        WriteSave(WithoutOffers().Money(Fortune));
        _before = ReadFile(SavePath()).value_or("");
        ASSERT_FALSE(_before.empty());
    }

    static std::string Opened(const std::string& window) { return "The window " + window + " is open"; }

    std::string SavePath() const { return Home / "vellmora/data.db"; }

    /// Through the notice that nothing will be saved and the tutorial of a new game, to the main screen.
    void PlayToTheMainScreen(Process& game, std::string& window) const {
        ASSERT_EQ(Told(game), "save.unavailable");
        window = Window();
        ASSERT_NO_FATAL_FAILURE(PressUntilLogged(window, 270, 635, "The save notice is closed"));
        ASSERT_NO_FATAL_FAILURE(PlayTheFirstRunTutorial(window, 0));
    }

    /// Killed, so that nothing of the run is written on the way out, and started again with the save free.
    void KillAndStartFree(Process& game) {
        game.Signal(SIGKILL);
        game.ExitCode();
        EXPECT_EQ(ReadFile(SavePath()).value_or(""), _before);
        _holder.reset();
    }

    std::string Service(const std::string& name) const {
        return ReadFile(Home / ("vellmora/services/" + name + ".json")).value_or("");
    }

    std::unique_ptr<FileLock> _holder;
    std::string _before;
};

TEST_F(LockedRun, RefusesToEraseAndTheSaveOpensWholeOnceFreed) {
    const std::string attribution = Service("attribution");
    {
        _holder = std::make_unique<FileLock>(SavePath() + ".lock");
        Process game = Launch();
        std::string window;
        ASSERT_NO_FATAL_FAILURE(PlayToTheMainScreen(game, window));

        const std::string refusal =
            "The popup tells Your save could not be erased, so nothing was: the game goes on as it was.";
        // "Start over", confirmed.
        std::size_t logged = Log().size();
        ASSERT_NO_FATAL_FAILURE(
            PressUntilLogged(window, 502, 56, "goto ShowOptionsState", Opened("Options")));
        ASSERT_NO_FATAL_FAILURE(
            PressUntilLogged(window, 270, 568, "goto RemoveProgressState", Opened("WipeConfirm")));
        ASSERT_NO_FATAL_FAILURE(
            PressUntilLogged(window, 170, 620, "goto ShowSimplePopupWindow", Opened("Popup")));
        EXPECT_NE(Log().find(refusal, logged), std::string::npos);
        ASSERT_NO_FATAL_FAILURE(PressUntilLogged(window, 270, 595, "goto GameState"));

        // "Delete all data", with the word that confirms it typed.
        logged = Log().size();
        ASSERT_NO_FATAL_FAILURE(
            PressUntilLogged(window, 502, 56, "goto ShowOptionsState", Opened("Options")));
        ASSERT_NO_FATAL_FAILURE(
            PressUntilLogged(window, 270, 642, "goto DeleteAllProgressState", Opened("DeleteAll")));
        Xdotool({"type", "--window", window, "confirm"});
        ASSERT_NO_FATAL_FAILURE(
            PressUntilLogged(window, 170, 697, "goto ShowSimplePopupWindow", Opened("Popup")));
        EXPECT_NE(Log().find(refusal, logged), std::string::npos);
        ASSERT_NO_FATAL_FAILURE(PressUntilLogged(window, 270, 595, "goto GameState"));

        EXPECT_FALSE(fs::exists(SqliteDatabase::WipeMarkPath(SavePath())));
        EXPECT_EQ(Service("attribution"), attribution);
        ASSERT_NO_FATAL_FAILURE(KillAndStartFree(game));
    }

    Process game = Launch();
    EXPECT_EQ(Told(game), "");
    ASSERT_TRUE(
        Eventually([&] { return game.HasEnded() || fs::exists(SqliteDatabase::GoodCopyPath(SavePath())); }));
    EXPECT_FALSE(game.HasEnded()) << game.Errors();
    EXPECT_GE(SavedMoney(), Fortune);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0);
}

TEST_F(LockedRun, SellsNothing) {
    {
        _holder = std::make_unique<FileLock>(SavePath() + ".lock");
        Process game = Launch();
        std::string window;
        ASSERT_NO_FATAL_FAILURE(PlayToTheMainScreen(game, window));

        const std::size_t logged = Log().size();
        // The shop's tab, above the banner, and the cheapest pack of crystals, below the starter pack that a
        // new game offers.
        ASSERT_NO_FATAL_FAILURE(PressUntilLogged(window, 468, 835, "goto ShowMenuState", "The list is open"));
        ASSERT_NO_FATAL_FAILURE(PressUntilLogged(window, 109, 705, "goto PurchaseState"));
        EXPECT_TRUE(Eventually([&] {
            return Log().find("The toast tells Nothing can be bought: this game is not being saved",
                              logged) != std::string::npos;
        })) << Log().substr(logged);
        EXPECT_EQ(UnfinishedPayments(), 0);
        ASSERT_NO_FATAL_FAILURE(KillAndStartFree(game));
    }

    ForgetPrices();
    Process game = Launch();
    ASSERT_TRUE(StoreAnswers(game)) << game.Errors();
    EXPECT_EQ(SavedCrystals(), 0);
    EXPECT_EQ(UnfinishedPayments(), 0);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0);
}

}  // namespace

}  // namespace vellmora
