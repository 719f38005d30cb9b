/*
 * Checks that an order is delivered once, whatever becomes of the store's own record of it. Two
 * lists have to agree: the record file, with orders not yet finished, and DeliveredOrders in the
 * save, with orders already given to the player. The tests kill the game, change or block the
 * record, start again and look at both lists and the crystals. A note in the save may go when the
 * store no longer holds the order, and must stay as long as it does or cannot be read.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

#include "PurchaseJourney.h"
#include "ads/store/Purchaser.h"
#include "harness/StoreRecord.h"
#include "platform/base/Files.h"

namespace vellmora {

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Turns a store record that reads into one that does not.
struct Damage {
    const char* Name;
    // Gets the record's path and works on the file while the game is not running.
    std::function<void(const std::string& record)> Apply;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.Name;
}

/// Adds an order whose value is not a receipt.
void AddOrder(const std::string& record, const nlohmann::json& value) {
    // The orders already there stay as they were, so the one bad entry has to be enough to make
    // the whole record unreadable.
    auto orders = nlohmann::json::parse(ReadFile(record).value());
    orders["other"] = value;
    WriteFileAtomically(record, orders.dump());
}

class UnreadableRecord : public Purchase, public testing::WithParamInterface<Damage> {
protected:
    std::string Record() const { return System.Folder + "/services/store.json"; }

    /// The file's bytes, or what else is in its place.
    std::string WhatStands() const {
        // Asked first, because a folder cannot be read as a file. Each outcome gives a text, so
        // the states before and after a run can be compared.
        if (fs::is_directory(Record())) return "a folder";
        return ReadFile(Record()).value_or("nothing");
    }
};

TEST_P(UnreadableRecord, KeepsTheStoreOutOfReachForTheRunAndIsLeftAsItStands) {
    const int amount = DeliverAnOrderThatTheStoreCannotFinish("crystals_1");
    // The helper's failed checks do not end the test, and all that follows relies on a delivered
    // order that is still in the record.
    ASSERT_FALSE(HasFailure());
    Kill();
    // Unblocked after the kill, since a running game could now finish the order and strike it from
    // the record.
    BlockStoreRecord(System.Folder, false);
    const std::string record = ReadFile(Record()).value();
    GetParam().Apply(Record());
    const std::string damaged = WhatStands();

    Start();
    Wait(1);
    EXPECT_FALSE(Purchaser::IsInitialized());
    // The note has to survive: without it, the order would be delivered a second time once the
    // record reads again.
    EXPECT_EQ(TheData().DeliveredOrders.Value().size(), 1U);
    // A sale would write a record of its own over this one.
    Order("crystals_2");
    ExpectMainScreen();
    EXPECT_EQ(Crystals(), amount);
    EXPECT_EQ(WhatStands(), damaged);
    EXPECT_THAT(Failures, Contains(HasSubstr("The store cannot read its record")));
    Kill();

    // Once the record reads again, the order is finished, and not delivered again.
    fs::remove_all(Record());
    ASSERT_TRUE(WriteFileAtomically(Record(), record));
    Start();
    Wait(1);
    EXPECT_TRUE(Purchaser::IsInitialized());
    EXPECT_EQ(Crystals(), amount);
    EXPECT_TRUE(Services().Store.Unfinished().empty());
    EXPECT_TRUE(TheData().DeliveredOrders.Value().empty());
    // Counted over all runs: the order was reported at its delivery, and finishing it later adds
    // no second report.
    EXPECT_EQ(PurchaseReports(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Store, UnreadableRecord,
                         testing::Values(Damage{"CutShort",
                                                [](const std::string& record) {
                                                    const std::string text = ReadFile(record).value();
                                                    // Half of the JSON text lacks its closing brace, so
                                                    // it cannot be parsed.
                                                    WriteFileAtomically(record,
                                                                        text.substr(0, text.size() / 2));
                                                }},
                                         Damage{"AValueThatIsNoText",
                                                [](const std::string& record) { AddOrder(record, 5); }},
                                         Damage{"AnOrderThatIsNoReceipt",
                                                [](const std::string& record) { AddOrder(record, "paid"); }},
                                         Damage{"AFolderInItsPlace",
                                                [](const std::string& record) {
                                                    fs::remove(record);
                                                    // The subfolder keeps the folder from being empty,
                                                    // so a plain remove cannot clear it away.
                                                    fs::create_directories(record + "/kept");
                                                }}),
                         [](const auto& test) { return std::string(test.param.Name); });

class StoreOrders : public Purchase {};

TEST_F(StoreOrders, OnlyThoseThatTheStoreHasFinishedLoseTheirNotes) {
    Start(WithoutOffers());
    // This first run serves to read the pack's Id, and ends before the record is written.
    const std::string pack = Product("crystals_1").Id;
    Kill();
    // Of two delivered orders the store has finished one, and cannot finish the other.
    WriteStoreRecord(System.Folder, {{"unfinished", pack}});
    BlockStoreRecord(System.Folder, true);
    // The save starts without crystals, so a repeated delivery of either order would show in the
    // balance.
    const Save save = WithoutOffers().Crystals(0).With([](Data& data) {
        data.DeliveredOrders.Edit() = {"finished", "unfinished"};
        data.DeliveredOrders.ForceSetSave();
    });
    // The second start goes on from what the first one saved, and must come to the same result.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        start == 1 ? Start(save) : Start();
        Wait(1);
        EXPECT_EQ(Crystals(), 0);
        // The record does not hold "finished", so its note is dropped. "unfinished" is still there
        // and would be delivered again without its note.
        EXPECT_THAT(TheData().DeliveredOrders.Value(), ElementsAre("unfinished"));
        EXPECT_EQ(Services().Store.Unfinished().size(), 1U);
        Kill();
    }
}

}  // namespace

}  // namespace vellmora
