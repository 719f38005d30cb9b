/*
 * Checks how subscriptions end: through a single handle, through a collector of handles, and
 * through the combined handles of DispExt. The actions only count runs or append letters, so a
 * repeated, lost or misplaced disposal shows up in the final number or string. Some actions
 * dispose or add handles while they are being disposed themselves, or throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/reactive/Cell.h"
#include "core/reactive/DispExt.h"
#include "core/reactive/Stream.h"
#include "core/store/DbValue.h"
#include "core/store/MemoryDatabase.h"

namespace vellmora {
namespace {

TEST(ActionDisposable, CopiesShareOneRunEvenWhenTheActionDisposesAgain) {
    int runs = 0;
    ActionDisposable copy;
    const ActionDisposable handle([&] {
        ++runs;
        // The action reaches its own handle through a copy assigned after construction. By the
        // time it runs, the one run must already be spent, or this call would recurse.
        copy.Dispose();
    });
    copy = handle;
    handle.Dispose();
    copy.Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(ConnectionCollector, DisposesInOrderStaysUsableAndEndsWithItself) {
    std::string order;
    {
        ConnectionCollector collector;
        collector += ActionDisposable([&] {
            order += 'a';
            // Added while the collector is disposing, so it waits for the next disposal. That is
            // the collector's destructor, hence "ab" inside the scope and "abc" after it.
            collector += ActionDisposable([&] { order += 'c'; });
        });
        collector += ActionDisposable([&] { order += 'b'; });
        collector.Dispose();
        EXPECT_EQ(order, "ab");
    }
    EXPECT_EQ(order, "abc");
}

TEST(ConnectionCollector, AFailureLeavesTheRestForTheNextDisposal) {
    bool fail = true;
    std::string order;
    ConnectionCollector collector;
    collector += ActionDisposable([&] { order += 'a'; });
    collector += ActionDisposable([&] {
        // Fails on the first call only. By then a is spent, while b and c stay collected, so the
        // second Dispose appends "bc".
        if (std::exchange(fail, false)) throw std::runtime_error("once");
        order += 'b';
    });
    collector += ActionDisposable([&] { order += 'c'; });
    EXPECT_THROW(collector.Dispose(), std::runtime_error);
    collector.Dispose();
    EXPECT_EQ(order, "abc");
}

TEST(DispExt, CombineRunsAtOnceAndAgainForAPersistedSource) {
    Cell<int> cell;
    DbValue<int> saved(std::make_shared<MemoryDatabase>(), "ints", "saved");
    int runs = 0;
    const auto handle = DispExt::Combine([&] { ++runs; }, {cell, saved, VoidStream::Instance});
    // One run is Combine's own and one comes from the DbValue, which calls a new listener at once.
    // The cell and the void stream add none.
    EXPECT_EQ(runs, 2);
    cell.SetValue(1);
    saved.SetValue(1);
    EXPECT_EQ(runs, 4);
    handle.Dispose();
    EXPECT_EQ(cell.ListenerCount() + saved.ListenerCount(), 0U);
}

TEST(DispExt, ListenStreamsWaitsForASignal) {
    EmptyStream stream;
    int runs = 0;
    DispExt::ListenStreams([&] { ++runs; }, {stream}).KeepForever();
    EXPECT_EQ(runs, 0);
    stream.Send();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace vellmora
