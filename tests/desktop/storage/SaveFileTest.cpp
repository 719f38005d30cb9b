#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "core/data/OpenSave.h"
#include "core/gamedata/Gd.h"
#include "desktop/storage/SqliteConnection.h"
#include "desktop/storage/SqliteDatabase.h"
#include "desktop/storage/SqliteStorage.h"
#include "platform/base/Log.h"

namespace vellmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

std::string Content(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Overwrite(const std::string& path, std::streamoff offset = 0) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset) << std::string(200, 'x');
}

class SaveFile : public testing::Test {
protected:
    SaveFile() {
        Log::SetSink([this](LogLevel level, std::string_view) { Failures += level != LogLevel::Trace; });
    }

    ~SaveFile() override {
        Log::SetSink(nullptr);
        fs::remove_all(Folder);
    }

    /// Kills the run before, if it has not quit.
    SaveOutcome Start() {
        Run = {};
        Disk.emplace();
        Run = OpenSave(*Disk, Path, GameData, Now);
        return Run.Outcome;
    }

    void Quit() { Run.Data->Db()->Close(); }
    DbValue<double>& Money() { return Run.Data->Money; }

    /// Leaves 100 in the last good copy and 200 in the save.
    void PlayTwice() {
        for (const double money : {100, 200}) {
            ASSERT_EQ(Start(), SaveOutcome::Fine);
            Money().SetValue(money);
            Quit();
        }
    }

    void Plant(const char* collection, const char* id, const std::string& payload) const {
        PlantDocument(collection, id, R"({"_id":"x","Value":)" + payload + "}");
    }

    void PlantDocument(const char* collection, const char* id, const std::string& body) const {
        SqliteDatabase db(Path);
        db.Upsert(collection, id, body);
        db.Close();
    }

    std::vector<std::string> FilesSetAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder)) {
            const std::string name = entry.path().filename();
            if (name.starts_with("data.db.damaged")) names.push_back(name);
        }
        return names;
    }

    static std::string NewFolder() {
        std::string pattern = testing::TempDir() + "vellmora-save-XXXXXX";
        return mkdtemp(pattern.data());
    }

    const std::string Folder = NewFolder();
    const std::string Path = Folder + "/data.db";
    const std::string Aside = Path + ".damaged-20261101-053000";
    /// Half past one in New York, in the hour that the end of daylight saving repeats.
    const DateTime Now = DateTime::FromUnixMilliseconds(1'793'511'000'000);
    const Gd GameData{};
    std::optional<SqliteStorage> Disk;
    OpenedSave Run;
    int Failures = 0;
};

class SaveFileInZone : public SaveFile, public testing::WithParamInterface<const char*> {
protected:
    SaveFileInZone() {
        if (const char* zone = std::getenv("TZ")) _zoneBefore = zone;
        setenv("TZ", GetParam(), 1);
        tzset();
    }

    ~SaveFileInZone() override {
        _zoneBefore ? setenv("TZ", _zoneBefore->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _zoneBefore;
};

TEST_P(SaveFileInZone, EveryKindOfPayloadSurvivesAKill) {
    const auto forEachValue = [this](const auto& visit) {
        Data& data = *Run.Data;
        visit(data.Sound, false);
        visit(data.HateAdsCounter, INT32_MIN);
        visit(data.Crystals, INT64_MAX - 1);
        visit(data.Money, 1.2345678901234567e33);
        visit(data.SafeMoney, HUGE_VAL);
        visit(data.StockTime, std::nan(""));
        visit(data.DoubleProfitRemainTime, 0.1F);
        visit(data.SafeBoostTime, Now);
        visit(data.EventStartTimer, Now.AddHours(1));
        visit(data.SafeMoneyTime, DateTime::Min());
        visit(data.AdOffOfferEndTime, DateTime::Max());
        visit(data.SafeWithoutInet, TimeSpan{-123'456'789'012'345'678});
        visit(data.UniqueID, "Пелкин \"'; --");
        visit(data.PayoutOfferwallLastOfferwallPlacement, OfferwallType::AddCrystals);
        visit(data.TutorialLocoKeys, std::vector<std::string>{"swipe", ""});
        visit(data.EventActiveLastScene, std::vector{3, 0, -1});
        visit(data.EventsShowedPrestigeDiscounts, std::vector{true, false});
        visit(data.OfferwallSavedAnalytics, std::vector<OfferwallAnalyticInfo>{{"Shop", "Wall", 12}, {}});
        visit(data.ItemsCost, OrderedMap<std::string, std::string>{{"z.pack", "0,99 €"}, {"a.pack", ""}});
        visit(data.Discount,
              DiscountInfo{{Now, DiscountType::X3}, {Now.AddHours(1), DiscountType::Prestige}});
    };
    Start();
    forEachValue([](auto& saved, const auto& value) { saved.SetValue(value); });
    Run.Data->ListViewPositions.Set(ItemInfoTypes::Shop, 0.3F);
    Run.Data->PlayEventSceneReplays.Set(11, {0, UINT32_MAX});
    Run.Data->Achievements.Set(AchievementType::gold_1m, true);
    Disk->Commit();

    ASSERT_EQ(Start(), SaveOutcome::Fine);

    forEachValue([]<class T>(const DbValue<T>& saved, const auto& value) {
        EXPECT_TRUE(IsSamePayload<T>(saved.Value(), value)) << saved.Key();
    });
    EXPECT_EQ(Run.Data->ListViewPositions[ItemInfoTypes::Shop], 0.3F);
    EXPECT_THAT(Run.Data->PlayEventSceneReplays[11], ElementsAre(0, UINT32_MAX));
    EXPECT_TRUE(Run.Data->Achievements.Is(AchievementType::gold_1m));
    EXPECT_EQ(Failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Zones, SaveFileInZone, testing::Values("UTC0", "EST5EDT,M3.2.0,M11.1.0"));

TEST_F(SaveFile, TheWritesOfAFrameAreSavedTogetherOrNotAtAll) {
    Start();
    SqliteConnection(Path).Run(
        "CREATE TRIGGER refuse BEFORE INSERT ON documents WHEN new.collection = 'ints' "
        "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    Money().SetValue(20);
    Run.Data->Crystals.SetValue(5);
    Disk->Commit();
    EXPECT_EQ(Failures, 1);

    Start();
    EXPECT_EQ(Money().Value(), 0);
}

TEST_F(SaveFile, AFailedCommitIsLoggedOnceAndMadeUpFor) {
    Start();
    const auto runFrames = [this] {
        for (int frame = 0; frame <= SqliteDatabase::CommitsBetweenRetries; ++frame) Disk->Commit();
    };
    {
        SqliteConnection intruder(Path);
        intruder.Run("BEGIN IMMEDIATE");
        Money().SetValue(20);
        runFrames();
        runFrames();
    }
    runFrames();
    EXPECT_EQ(Failures, 1);

    Start();
    EXPECT_EQ(Money().Value(), 20);
}

TEST_F(SaveFile, ADamagedSaveIsKeptAsItWasAndTheCopyTakesItsPlace) {
    constexpr int SecondPage = 4096;
    const std::pair<const char*, Action> damages[] = {
        {"header", [&] { Overwrite(Path); }},
        {"page", [&] { Overwrite(Path, SecondPage); }},
        {"cut short", [&] { fs::resize_file(Path, SecondPage + 100); }},
        {"cut to nothing", [&] { fs::resize_file(Path, 0); }},
        {"other tables", [&] { SqliteConnection(Path).Run("ALTER TABLE documents RENAME TO recipes"); }},
        {"value", [&] { Plant("ints", "Crystals", R"("many")"); }},
        {"flag", [&] { Plant("achievements", "gold_1m", "7"); }},
        {"revenue", [&] { Plant("doubles", "ses_rev swipe x1", "true"); }},
        {"session", [&] { Plant("date", "loco_stamp", "7"); }},
        {"session number", [&] { Plant("ints", "sessionId", "4294967296"); }},
        {"no sound setting", [&] { PlantDocument("bools", "sound", R"({"_id":"sound"})"); }},
        {"no counter", [&] { PlantDocument("ints", "HateAdsCounter", R"({"_id":"HateAdsCounter"})"); }},
        {"discount", [&] { Plant("discounts", "next", R"({"Prestige":{"Type":"X4"}})"); }},
        {"list", [&] { Plant("lists", "next", R"([1,"two"])"); }},
        {"map", [&] { Plant("dbDictionary", "next", R"({"Pu":"many"})"); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        PlayTwice();
        damage();
        const std::string damaged = Content(Path);

        EXPECT_EQ(Start(), SaveOutcome::Restored);

        EXPECT_EQ(Money().Value(), 100);
        EXPECT_TRUE(Content(Aside) == damaged);
        EXPECT_TRUE(fs::remove(Aside));
        EXPECT_TRUE(fs::exists(SqliteDatabase::GoodCopyPath(Path)));
    }
}

TEST_F(SaveFile, ACollectionOfNoKnownKindIsNoDamage) {
    PlayTwice();
    Plant("recipes", "soup", "5");

    EXPECT_EQ(Start(), SaveOutcome::Fine);

    EXPECT_EQ(Money().Value(), 200);
    EXPECT_EQ(Failures, 1);
}

TEST_F(SaveFile, TheLogOfADamagedSaveGoesAsideWithIt) {
    PlayTwice();
    Start();
    Run.Data->Db()->Upsert("ints", "Crystals", "garbage");
    Disk->Commit();

    EXPECT_EQ(Start(), SaveOutcome::Restored);

    EXPECT_EQ(Money().Value(), 200);
    EXPECT_EQ(SqliteDatabase(Aside).Find("ints", "Crystals"), "garbage");
}

TEST_F(SaveFile, WithADamagedCopyTooBothAreKeptAndANewSaveWorks) {
    PlayTwice();
    Overwrite(Path);
    Overwrite(SqliteDatabase::GoodCopyPath(Path));

    EXPECT_EQ(Start(), SaveOutcome::StartedAnew);

    EXPECT_TRUE(fs::exists(Aside) && fs::exists(Aside + "-2"));
    Money().Add(5);
    Quit();
    EXPECT_EQ(Start(), SaveOutcome::Fine);
    EXPECT_EQ(Money().Value(), 5);
}

TEST_F(SaveFile, ALockedSaveIsLeftAloneEvenByAWipe) {
    const auto playWithoutSaving = [this] {
        EXPECT_EQ(Start(), SaveOutcome::Unavailable);
        Money().SetValue(1);
        Disk->Commit();
        Run.Data->Db()->Wipe();
    };
    PlayTwice();
    {
        const SqliteDatabase otherGame(Path);
        playWithoutSaving();
    }
    {
        SqliteConnection otherProgram(Path);
        otherProgram.Run("PRAGMA locking_mode = EXCLUSIVE");
        otherProgram.Run("BEGIN EXCLUSIVE");
        playWithoutSaving();
    }
    EXPECT_THAT(FilesSetAside(), IsEmpty());
    EXPECT_TRUE(fs::exists(SqliteDatabase::GoodCopyPath(Path)));
    EXPECT_EQ(Start(), SaveOutcome::Fine);
    EXPECT_EQ(Money().Value(), 200);
}

TEST_F(SaveFile, AForbiddenSaveIsNotDamaged) {
    constexpr uid_t Nobody = 65534;
    const uid_t user = geteuid();
    PlayTwice();
    fs::permissions(Folder, fs::perms::all);
    fs::permissions(Path + ".lock", fs::perms::all);
    for (const fs::perms rights : {fs::perms::none, fs::perms::owner_read | fs::perms::others_read}) {
        fs::permissions(Path, rights);
        // Permissions do not bind the superuser.
        if (user == 0 && seteuid(Nobody) != 0) GTEST_SKIP() << "Cannot act as an ordinary user";
        EXPECT_EQ(Start(), SaveOutcome::Unavailable);
        ASSERT_EQ(seteuid(user), 0);
    }
    EXPECT_THAT(FilesSetAside(), IsEmpty());
}

TEST_F(SaveFile, ASaveThatRefusesToBeErasedKeepsItsCopyForLaterDamage) {
    PlayTwice();
    Start();
    SqliteConnection(Path).Run(
        "CREATE TRIGGER keep BEFORE DELETE ON documents BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_FALSE(Run.Data->Db()->Wipe());
    Overwrite(Path);
    EXPECT_EQ(Start(), SaveOutcome::Restored);
    // The copy that the refused run made as it opened.
    EXPECT_EQ(Money().Value(), 200);
}

TEST_F(SaveFile, NothingBringsWipedProgressBack) {
    PlayTwice();
    Start();
    Run.Data->Crystals.SetValue(5);
    Run.Data->Db()->Wipe();
    Money().ForceSetSave();
    Disk->Commit();

    Run = OpenSave(*Disk, Path, GameData, Now);

    EXPECT_EQ(Run.Outcome, SaveOutcome::Fine);
    EXPECT_EQ(Money().Value(), 0);
    EXPECT_EQ(Run.Data->Crystals.Value(), 0);
    Quit();
    Overwrite(Path);
    EXPECT_EQ(Start(), SaveOutcome::StartedAnew);
}

}  // namespace
}  // namespace vellmora
