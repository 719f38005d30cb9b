// VELLMORA_SOAK_KILLS makes this the long form; VELLMORA_KILL_SEED picks other moments.

#include <filesystem>
#include <random>

#include "core/data/Data.h"
#include "core/gamedata/GameDataReader.h"
#include "core/store/MemoryDatabase.h"
#include "desktop/storage/SqliteDatabase.h"
#include "desktop/storage/SqliteStorage.h"
#include "desktop/system/FolderResources.h"
#include "executable/Executable.h"
#include "harness/Save.h"
#include "platform/base/Numbers.h"

namespace vellmora {

namespace {

using namespace std::chrono_literals;
using enum ItemInfoTypes;

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return ParseInt(text != nullptr ? text : "").value_or(fallback);
}

/// Safe upgrades fill the safe, never the money, so that the money moves with purchases alone.
class PurchaseKill : public Executable {
protected:
    static constexpr double Fortune = 1e10;
    static constexpr int Rows = 4;

    void SetUp() override {
        Executable::SetUp();
        const FolderResources resources(FolderResources::BesideExecutable());
        auto [gd, error] = GameDataReader::Read(resources.Read("GameData.json").value_or(""));
        ASSERT_TRUE(gd) << error;
        _gd = std::move(gd);
        _prices = std::make_unique<Data>(*_gd, std::make_shared<MemoryDatabase>(), Now());
    }

    /// Past the tutorial with a fortune and no upgrade, so that no window but the menu opens.
    void WriteFreshSave() {
        for (const char* file : {"data.db", "data.db-wal", "data.db-shm"})
            std::filesystem::remove(Home / ("vellmora/" + std::string(file)));
        SqliteStorage storage;
        Data data(*_gd, storage.Open(Home / "vellmora/data.db"), Now());
        Save().PastTutorial().Money(Fortune).ApplyTo(data);
        data.Db()->Close();
    }

    struct Progress {
        double Money = 0;
        std::array<int, Rows> Levels{};
    };

    /// Read from a copy, as the kill left it, before the game's next start can mend anything.
    Progress ReadSave() const {
        const ScratchFolder copy;
        for (const char* file : {"data.db", "data.db-wal"}) {
            const std::string from = Home / ("vellmora/" + std::string(file));
            if (std::filesystem::exists(from)) std::filesystem::copy_file(from, copy / file);
        }
        EXPECT_EQ(SqliteConnection(copy / "data.db").Run("PRAGMA integrity_check").at(0).at(0), "ok");
        const auto db = std::make_shared<SqliteDatabase>(copy / "data.db");
        Progress progress{.Money = DbValue<double>(db, "doubles", "money").Value()};
        for (int row = 0; row < Rows; ++row) {
            progress.Levels[row] = DbValue<int>(db, "ints", "Su_" + std::to_string(row)).Value();
        }
        db->Abandon();
        return progress;
    }

    /// What the levels above the fortune's cost.
    double Spent(const Progress& progress) const {
        double spent = 0;
        for (int row = 0; row < Rows; ++row) {
            MenuItemLevel& level = _prices->Level(Su, row);
            for (int bought = 0; bought < progress.Levels[row]; ++bought) {
                level.SetValue(bought);
                spent += level.Price.Value();
            }
        }
        return spent;
    }

    /// Opens the safe's list and presses its first rows, until it is killed.
    void BuyUntilKilled(Process& game, std::mt19937& dice) {
        const std::string window = Window();
        // Held for a moment, as a finger is.
        const auto click = [&](int x, int y) {
            Xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "mousedown", "1",
                     "sleep", "0.08", "mouseup", "1"});
        };
        // Again and again, since the curtain swallows the first clicks; the log tells when the list is open.
        const std::string log = Home / "vellmora/vellmora.log";
        const std::size_t logged = ReadFile(log).value_or("").size();
        ASSERT_TRUE(Eventually([&] {
            click(SafeTab.X, SafeTab.Y);
            return Eventually(
                [&] {
                    return ReadFile(log).value_or("").find("goto ShowMenuState", logged) != std::string::npos;
                },
                300ms);
        })) << game.Errors();

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(dice() % 3000);
        while (std::chrono::steady_clock::now() < deadline && !game.HasEnded()) {
            click(FirstRow.X, FirstRow.Y + RowStep * static_cast<int>(dice() % Rows));
            std::this_thread::sleep_for(std::chrono::milliseconds(dice() % 150));
        }
        game.Signal(SIGKILL);
        game.ExitCode();
    }

    struct Point {
        int X = 0;
        int Y = 0;
    };
    // In the window's pixels, from its top left, where they are without a banner: the game is offline.
    static constexpr Point SafeTab{204, 910};
    static constexpr Point FirstRow{270, 474};
    static constexpr int RowStep = 108;

private:
    std::shared_ptr<Gd> _gd;
    std::unique_ptr<Data> _prices;
};

TEST_F(PurchaseKill, AKillWhileBuyingLeavesEveryPurchaseWholeAndTheSaveOpen) {
    const int seed = FromEnvironment("VELLMORA_KILL_SEED", 1);
    const int kills = FromEnvironment("VELLMORA_SOAK_KILLS", 10);
    std::mt19937 dice(static_cast<unsigned>(seed));
    WriteFreshSave();
    int purchases = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill << " of VELLMORA_KILL_SEED=" << seed);
        Process game = Launch();
        ASSERT_TRUE(ReachesTheMainScene(game)) << game.Errors();
        ASSERT_NO_FATAL_FAILURE(BuyUntilKilled(game, dice));

        const Progress progress = ReadSave();
        ASSERT_NEAR(progress.Money + Spent(progress), Fortune, 0.01)
            << "levels " << testing::PrintToString(progress.Levels);
        for (const auto& entry : std::filesystem::directory_iterator(Home / "vellmora")) {
            ASSERT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
        }
        int levels = 0;
        for (const int level : progress.Levels) levels += level;
        // Before a row costs more than is left, which would open the offer of more money.
        if (progress.Money < Fortune / 2) {
            purchases += levels;
            WriteFreshSave();
        } else if (kill == kills) {
            purchases += levels;
        }
    }
    RecordProperty("purchases", purchases);
    EXPECT_GT(purchases, kills / 2);
}

}  // namespace

}  // namespace vellmora
