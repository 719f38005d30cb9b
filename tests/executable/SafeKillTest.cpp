#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

#include "desktop/Loopback.h"
#include "desktop/system/FolderResources.h"
#include "executable/Executable.h"
#include "harness/Save.h"
#include "harness/VirtualDevices.h"

namespace vellmora {

namespace {

using namespace std::chrono_literals;

/// The real game, with the safe's money and time stamp read from its save.
class SafeKill : public Executable {
protected:
    /// As a distant time server is, whose answers take a while; a silent one answers nothing.
    class TimeServer {
    public:
        std::string Address() const { return _server.Address(); }

        std::atomic<bool> Silent = false;
        /// Within the game's patience for one query.
        static constexpr auto AnswersAfter = 2500ms;

    private:
        LoopbackServer _server{SOCK_DGRAM, [this](const std::string& /*request*/) -> std::string {
                                   if (Silent) return "";
                                   std::this_thread::sleep_for(AnswersAfter);
                                   return TimeDatagram(Now());
                               }};
    };

    void SetUp() override {
        Executable::SetUp();
        WriteSettings(R"("TimeServers": [")" + Time.Address() + R"("])");
    }

    /// The money in the safe, and the moment up to which it was paid.
    struct Safe {
        double Money = 0;
        DateTime PaidUpTo;
    };

    /// Past the tutorial, with a safe that fills, empty and last paid up to `paidUpTo`.
    void WriteSave(DateTime paidUpTo) const {
        const FolderResources resources(FolderResources::BesideExecutable());
        Save()
            .PastTutorial()
            .Money(100)
            .Level(ItemInfoTypes::Su, 0, 3)
            .With([paidUpTo](Data& data) {
                data.SafeMoney.SetValue(0);
                data.SafeMoneyTime.SetValue(paidUpTo);
            })
            .WriteTo(Home / "vellmora", resources.Read("GameData.json").value_or(""), Now());
    }

    Safe Saved() const {
        const auto value = [this](const std::string& id) {
            return nlohmann::json::parse(Document(id)).at("Value");
        };
        return {value("safe").get<double>(),
                DateTime::FromUnixMilliseconds(value("safetime").at("$date").get<std::int64_t>())};
    }

    /// Until the run that logs after `logged` shows the main screen: the save and the journal of the run
    /// before would tell of it at once.
    void AwaitTheMainScreen(Process& game, std::size_t logged) const {
        ASSERT_TRUE(Eventually(
            [&] { return game.HasEnded() || Log().find("goto GameState", logged) != std::string::npos; }));
        ASSERT_FALSE(game.HasEnded()) << game.Errors();
    }

    /// The game started, and closed once `saved` holds of what its save holds.
    Safe ClosedOnce(const std::function<bool(const Safe&)>& saved) {
        const std::size_t logged = Log().size();
        Process game = Launch();
        AwaitTheMainScreen(game, logged);
        EXPECT_TRUE(Eventually([&] { return saved(Saved()); }));
        game.Signal(SIGTERM);
        EXPECT_EQ(game.ExitCode(), 0) << game.Errors();
        return Saved();
    }

    TimeServer Time;
};

TEST_F(SafeKill, AnHourAwayIsPaidOnceWhenTheGameEndsBeforeTheTimeIsTold) {
    const DateTime anHourAgo = Now().AddHours(-1);
    WriteSave(anHourAgo);
    const auto paid = [](const Safe& safe) { return safe.Money > 0; };
    const Safe open = ClosedOnce(paid);
    const double rate = open.Money / (open.PaidUpTo - anHourAgo).TotalSeconds();
    ASSERT_GT(rate, 0);

    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal == SIGTERM ? "closed" : "killed");
        const DateTime left = Now().AddHours(-1);
        WriteSave(left);
        Time.Silent = true;
        {
            const std::size_t logged = Log().size();
            Process game = Launch();
            ASSERT_NO_FATAL_FAILURE(AwaitTheMainScreen(game, logged));
            std::this_thread::sleep_for(800ms);
            game.Signal(signal);
            game.ExitCode();
        }
        EXPECT_EQ(Saved().Money, 0);
        EXPECT_EQ(Saved().PaidUpTo, left) << "the save still holds the gap";
        Time.Silent = false;

        const Safe back = ClosedOnce(paid);
        EXPECT_NEAR(back.Money / (back.PaidUpTo - left).TotalSeconds(), rate, rate / 100);
    }
}

TEST_F(SafeKill, AGrabCommitsTheSafesTimeStampSoThatAKillAfterItPaysNothingTwice) {
    const DateTime written = Now();
    WriteSave(written);
    Safe grabbed;
    double taken = 0;
    {
        const std::size_t logged = Log().size();
        Process game = Launch();
        ASSERT_NO_FATAL_FAILURE(AwaitTheMainScreen(game, logged));
        const double before = SavedMoney();
        // The safe window offers itself after 10 s of the main screen, its grab a few seconds later: well
        // after the save pass of the start, and before the autosave.
        ASSERT_TRUE(
            Eventually([&] { return Log().find("goto ShowSafeState", logged) != std::string::npos; }));
        ASSERT_TRUE(PressUntil(Window(), 270, 695, [&] { return SavedMoney() > before; }));
        game.Signal(SIGKILL);
        game.ExitCode();
        grabbed = Saved();
        taken = SavedMoney() - before;
    }
    EXPECT_EQ(grabbed.Money, 0);
    ASSERT_GT(taken, 0);
    const double rate = taken / (grabbed.PaidUpTo - written).TotalSeconds();

    const Safe back = ClosedOnce([](const Safe& /*safe*/) { return true; });
    const double seconds = (back.PaidUpTo - grabbed.PaidUpTo).TotalSeconds();
    EXPECT_NEAR(back.Money, rate * seconds, rate);
}

}  // namespace

}  // namespace vellmora
