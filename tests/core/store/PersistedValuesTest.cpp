/*
 * Checks when persisted values reach the database and whom they tell of a change. The values share
 * a SaveGroup over a database that counts its writes and can fail one on request. A first
 * assignment is written at once, while later changes stay in memory until SaveAll or a forced
 * save. Assertions therefore compare three things: the value in memory, the value read back from
 * the database, and the number of writes since the last count.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/gamedata/Enums.h"
#include "core/store/DbDictionary.h"
#include "core/store/DbValue.h"
#include "core/store/Flags.h"
#include "core/store/MemoryDatabase.h"

namespace vellmora {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct CountingDatabase : MemoryDatabase {
    void Upsert(const std::string& collection, const std::string& id, std::string body) override {
        // The request is cleared as it is read, so exactly one write fails, and it fails before it
        // is counted or stored.
        if (std::exchange(FailNextWrite, false)) throw SaveUnavailable("disk full");
        ++Writes;
        MemoryDatabase::Upsert(collection, id, std::move(body));
    }

    int Writes = 0;
    bool FailNextWrite = false;
};

struct PersistedValues : testing::Test {
    // Takes the count and resets it, so each assertion sees only the writes since the previous
    // one.
    int TakeWrites() { return std::exchange(Db->Writes, 0); }

    template <class T>
    T Stored() {
        // Reads through a fresh SavedValue, so it shows what the database holds and not what a
        // DbValue still keeps in memory.
        return SavedValue<T>(Db, "c", "k").Read();
    }

    std::shared_ptr<CountingDatabase> Db = std::make_shared<CountingDatabase>();
    SaveGroup Group{Db};
};

TEST_F(PersistedValues, OnlyTheFirstAssignmentWritesAtOnce) {
    DbValue<int> value(Group, "c", "k", 5);
    Group.SaveAll();
    EXPECT_EQ(TakeWrites(), 0);

    // The value already equals its default 5, yet this is the first assignment and so it writes.
    // The default alone gave SaveAll nothing to do.
    value.SetValue(5);
    EXPECT_EQ(TakeWrites(), 1);

    value.SetValue(6);
    value.Add(1);
    EXPECT_EQ(Stored<int>(), 5);
    Group.SaveAll();
    // 7 is already held and saved, so nothing becomes due. Both SaveAll calls together make one
    // write, for the step from 5 through 6 to 7.
    value.SetValue(7);
    Group.SaveAll();
    EXPECT_EQ(TakeWrites(), 1);
    EXPECT_EQ(Stored<int>(), 7);
}

TEST_F(PersistedValues, AForcedSaveLeavesTheFirstAssignmentArmed) {
    DbValue<int> value(Group, "c", "k", 5);
    value.ForceSetSave();
    EXPECT_EQ(Stored<int>(), 5);
    // Written without SaveAll: the forced save before it did not use up the immediate write of the
    // first assignment.
    value.SetValue(6);
    EXPECT_EQ(Stored<int>(), 6);
}

TEST_F(PersistedValues, AFailedWriteStaysDue) {
    DbValue<int> value(Group, "c", "k");
    Db->FailNextWrite = true;
    EXPECT_THROW(value.SetValue(3), SaveUnavailable);
    // The throwing assignment kept 3 in memory and marked as due, so the group's next save
    // delivers it.
    Group.SaveAll();
    EXPECT_EQ(Stored<int>(), 3);
}

TEST_F(PersistedValues, ListenCallsAtOnceAndNaNOverNaNIsNoChange) {
    DbValue<double> value(Group, "c", "k");
    int signals = 0;
    value.Listen([&] { ++signals; }).KeepForever();
    // Listen has signalled once already. -0.0 equals the initial 0 and is no change, the first NaN
    // signals, and the second counts as equal although NaN != NaN, which leaves 2.
    for (const double next : {-0.0, std::nan(""), std::nan("")}) value.SetValue(next);
    EXPECT_EQ(signals, 2);
}

TEST_F(PersistedValues, ChangesInPlaceTellNobodyAndWaitForAForcedSave) {
    DbValue<std::vector<int>> list(Group, "c", "k");
    list.ListenUpdates([](const std::vector<int>&) { ADD_FAILURE(); }).KeepForever();
    // Edit hands out the list itself, so the change is neither announced nor marked as due.
    // Whoever uses it must force the save.
    list.Edit().push_back(1);
    Group.SaveAll();
    EXPECT_EQ(TakeWrites(), 0);
    list.ForceSetSave();
    EXPECT_THAT(Stored<std::vector<int>>(), ElementsAre(1));
    // Saves the differing list at once, again without calling the update listener.
    list.SaveWithCheck({2, 3});
    EXPECT_THAT(Stored<std::vector<int>>(), ElementsAre(2, 3));
}

TEST_F(PersistedValues, ACountDoesNotWrapAround) {
    DbValue<int> count(Group, "c", "k", INT32_MAX - 1);
    // The plain sum would be four past INT32_MAX, and signed overflow is undefined in C++, so Add
    // has to stop at the limit.
    count.Add(5);
    EXPECT_EQ(count.Value(), INT32_MAX);
}

TEST_F(PersistedValues, AnAmountStopsAtTheLargestAndCountsWhatIsNoNumberAsNothing) {
    DbValue<double> money(Group, "c", "k", LargestAmount / 2);
    // Each row starts from the sum of the row before. Infinities end at the largest amount of
    // their sign, and NaN leaves the sum as it was.
    const std::pair<double, double> steps[] = {{LargestAmount, LargestAmount},
                                               {INFINITY, LargestAmount},
                                               {std::nan(""), LargestAmount},
                                               {-1e66, 0},
                                               {-INFINITY, -LargestAmount}};
    for (const auto& [term, sum] : steps) {
        money.Add(term);
        EXPECT_EQ(money.Value(), sum) << term;
    }
    // As a save that an earlier game let overflow holds them.
    for (const double stored : {HUGE_VAL, std::nan("")}) {
        money.SetValue(stored);
        money.Add(5);
        EXPECT_TRUE(std::isfinite(money.Value())) << stored;
    }
}

TEST_F(PersistedValues, ADictionaryFollowsTheSameWriteRules) {
    using Map = OrderedMap<int, int>;
    DbDictionary<int, int> map(Group, "c", "k");
    map.Add(7, 1);
    map.Add(2, 5);
    EXPECT_EQ(Stored<Map>(), (Map{{7, 1}}));
    Group.SaveAll();

    map.Set(4, 0);
    Group.SaveAll();
    EXPECT_EQ(Stored<Map>(), (Map{{7, 1}, {2, 5}, {4, 0}}));

    DbDictionary<int, int> reloaded(Group, "c", "k");
    TakeWrites();
    // Add leaves an existing key alone, so 99 is dropped and nothing is written. Set with the
    // equal value 1 is this object's first assignment and does write.
    reloaded.Add(7, 99);
    EXPECT_EQ(reloaded[7], 1);
    EXPECT_EQ(TakeWrites(), 0);
    reloaded.Set(7, 1);
    EXPECT_EQ(TakeWrites(), 1);
}

TEST_F(PersistedValues, ADictionaryTellsOfRowsInItsOwnOrder) {
    DbDictionary<int, int> map(Group, "c", "k");
    map.Add(7, 1);
    map.Add(2, 5);
    std::vector<std::pair<int, int>> rows, changes;
    map.Bind([&](int key, int value) { rows.emplace_back(key, value); }).KeepForever();
    map.ListenUpdates([&](int, int old, int now) { changes.emplace_back(old, now); }).KeepForever();

    // Setting the same value tells nobody. A new key is reported with 0 as its old value, even
    // when the new value is 0 too, as for key 4. Bind first replays the rows in the order they
    // were added, 7 before 2.
    map.Set(7, 1);
    map.Set(7, 2);
    map.Set(3, 9);
    map.Add(4, 0);

    EXPECT_THAT(rows, ElementsAre(Pair(7, 1), Pair(2, 5), Pair(7, 2), Pair(3, 9), Pair(4, 0)));
    EXPECT_THAT(changes, ElementsAre(Pair(1, 2), Pair(0, 9), Pair(0, 0)));
}

TEST_F(PersistedValues, FlagsAreDocumentsNamedAfterTheirMembers) {
    Flags<AchievementType> flags(Db, "achievements");
    const Flags<AchievementType> other(Db, "achievements");
    int signals = 0;
    flags.ChangeStream().Listen([&] { ++signals; }).KeepForever();
    EXPECT_FALSE(other.Is(AchievementType::case_));

    flags.Set(AchievementType::case_, true);
    // Setting false on a flag never set still stores a document and signals. The second Flags
    // object, made before either write, sees both results.
    flags.Set(AchievementType::gold_100k, false);

    EXPECT_TRUE(other.Is(AchievementType::case_));
    EXPECT_FALSE(other.Is(AchievementType::gold_100k));
    EXPECT_THAT(Db->Ids("achievements"), ElementsAre("case", "gold_100k"));
    EXPECT_EQ(signals, 2);
}

}  // namespace
}  // namespace vellmora
