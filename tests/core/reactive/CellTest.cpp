/*
 * Pins down when a Cell calls its listeners: at once or only on a change, in which order, and what
 * happens when a listener changes or destroys the cell during the call.
 */
#include "core/reactive/Cell.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vellmora {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Cell, OnlyBindingsCallAtOnceAndOnlyChangesCallLater) {
    Cell<int> cell(5);
    std::vector<int> bound, updates;
    std::vector<std::pair<int, int>> history;
    int signals = 0;
    cell.Bind([&](int now) { bound.push_back(now); }).KeepForever();
    cell.ListenUpdates([&](int now) { updates.push_back(now); }).KeepForever();
    cell.BindHistoryc([&](int old, int now) { history.emplace_back(old, now); }).KeepForever();
    cell.Listen([&] { ++signals; }).KeepForever();

    cell.SetValue(7);
    cell.SetValue(7);

    EXPECT_THAT(bound, ElementsAre(5, 7));
    EXPECT_THAT(updates, ElementsAre(7));
    // A history binding starts from the default value, so its first pair is 0 and 5.
    EXPECT_THAT(history, ElementsAre(Pair(0, 5), Pair(5, 7)));
    EXPECT_EQ(signals, 1);
}

TEST(Cell, NaNIsAlwaysAChangeAndTheSignOfZeroIsNone) {
    Cell<double> cell(-0.0);
    int signals = 0;
    cell.Listen([&] { ++signals; }).KeepForever();
    for (const double value : {0.0, std::nan(""), std::nan("")}) cell.SetValue(value);
    // The two NaN values count, as NaN differs even from itself; 0.0 equals -0.0 and does not.
    EXPECT_EQ(signals, 2);
}

TEST(Cell, WhenOnceAsksUntilThePredicateHoldsOrIsDisposed) {
    Cell<int> cell(3);
    std::vector<int> asked;
    const auto reachesTen = [&](int value) {
        asked.push_back(value);
        return value >= 10;
    };
    cell.WhenOnce(reachesTen).Dispose();
    const auto handle = cell.WhenOnce(reachesTen);
    for (const int value : {8, 11, 15}) cell.SetValue(value);
    cell.WhenOnce(reachesTen).KeepForever();
    handle.Dispose();

    // The first two 3s are the immediate questions; 8 fails, 11 ends the waiting, and 15 is asked
    // only by the last WhenOnce.
    EXPECT_THAT(asked, ElementsAre(3, 3, 8, 11, 15));
    EXPECT_EQ(cell.ListenerCount(), 0U);
}

TEST(Cell, AChangeMadeByAListenerIsDeliveredBeforeTheFirstGoesOn) {
    Cell<int> cell;
    std::vector<int> seen;
    cell.ListenUpdates([&](int now) { cell.SetValue(std::min(now, 10)); }).KeepForever();
    cell.ListenUpdates([&](int now) { seen.push_back(now); }).KeepForever();
    cell.SetValue(99);
    // Setting 10 inside the first listener runs a complete inner round, so the second listener
    // sees 10 before the outer 99.
    EXPECT_THAT(seen, ElementsAre(10, 99));
    EXPECT_EQ(cell.Value(), 10);
}

TEST(Cell, AListenerMayDestroyTheCellAndItsHandleOutlivesIt) {
    auto cell = std::make_unique<Cell<int>>();
    int seen = 0;
    const auto handle = cell->Listen([&] { cell.reset(); });
    cell->ListenUpdates([&](int now) { seen = now; }).KeepForever();
    cell->SetValue(4);
    handle.Dispose();
    // The second listener still gets 4, although the first has already destroyed the cell.
    EXPECT_EQ(seen, 4);
}

}  // namespace
}  // namespace vellmora
