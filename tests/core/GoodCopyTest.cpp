/*
 * Checks the second copy of the save: when it is refreshed, and what a start brings back from it
 * once the main file is gone or damaged. Tests play for a chosen time, harm data.db between two
 * runs, and then read both the restored state and the notice to the player.
 */
#include <atomic>
#include <filesystem>

#include "core/data/Data.h"
#include "core/fsm/Fsm.h"
#include "core/gamedata/Gd.h"
#include "desktop/storage/FileSteps.h"
#include "desktop/storage/SqliteConnection.h"
#include "flow/purchases/PurchaseState.h"
#include "harness/Journey.h"
#include "harness/Sight.h"

namespace vellmora {

namespace {

/// One document without its value is damage enough for a restore.
class GoodCopy : public Journey {
protected:
    // The document must already be in the database, as an UPDATE that matches no row changes
    // nothing. Callers therefore set HateAdsCounter in the save they start with.
    void KillAndDamage() {
        Kill();
        SqliteConnection(System.Folder + "/data.db")
            .Run(R"(UPDATE documents SET body = '{"_id":"HateAdsCounter"}' WHERE id = 'HateAdsCounter')");
        Start();
        EXPECT_EQ(TextOf("SaveNotice/Description"), Gd::Localize("save.restored"));
    }
};

TEST_F(GoodCopy, ASaveGoneBesideItsCopyIsRestoredAndToldOf) {
    Start(Save().PastTutorial().Crystals(42));
    Quit();
    std::filesystem::remove(System.Folder + "/data.db");

    Start();

    // Nothing damaged is set aside, so the player is not told of one.
    EXPECT_EQ(TextOf("SaveNotice/Description"), Gd::Localize("save.recovered"));
    EXPECT_EQ(Crystals(), 42);
}

TEST_F(GoodCopy, TheCopyIsRefreshedOnceAMinute) {
    std::atomic<int> copies = 0;
    // Counts the renames that put a newly written copy in place, not the writes that lead up to
    // them.
    FileSteps::Watch([&](std::string_view step, const std::string& path) {
        if (step == "rename" && path.ends_with(".last-good.new")) ++copies;
    });
    Start(Save().PastTutorial());
    // Ends halfway between the second and third minute, so that a small shift in timing does not
    // change the count.
    Wait(150);
    Quit();
    // The callback refers to the local counter, so it has to be replaced before the test returns.
    FileSteps::Watch({});
    // The start's, and one after each whole minute.
    EXPECT_EQ(copies, 3);
}

TEST_F(GoodCopy, ARestoreLosesAtMostTwoMinutesOfPlay) {
    Start(Save().PastTutorial().With([](Data& data) { data.HateAdsCounter.SetValue(1); }));
    // As bought, with nothing else to save them before the kill.
    TheData().Level(ItemInfoTypes::Bu, 0).SetValue(3);
    ASSERT_EQ(Level(ItemInfoTypes::Bu, 0), 3);
    Wait(150);

    KillAndDamage();

    EXPECT_EQ(Level(ItemInfoTypes::Bu, 0), 3);
}

TEST_F(GoodCopy, ARestoreKeepsWhatWasJustPaidFor) {
    Start(Save().PastTutorial().With([](Data& data) { data.HateAdsCounter.SetValue(1); }));
    const PurchaseInfo* product = nullptr;
    for (const PurchaseInfo& each : TheGd().Purchases) {
        if (each.GetName() == "crystals_1") product = &each;
    }
    ASSERT_NE(product, nullptr);
    // Worked out before the kill, because product points into the game data of the current run.
    const std::int64_t expected = Crystals() + product->Amount;
    TheFsm().CurrentState->GoTo<PurchaseState>(product->PlatformID(), ButtonClick::None);
    Tap("StoreSheet/Buy");
    ASSERT_TRUE(RunUntil([&] { return Crystals() == expected; }));
    // One second is far short of the minute between refreshes, so the purchase itself must have
    // brought the copy up to date.
    Wait(1);

    KillAndDamage();

    EXPECT_EQ(Crystals(), expected);
}

}  // namespace

}  // namespace vellmora
