/*
 * Sends values by hand and records in strings and vectors what each listener receives, so the
 * assertions check both content and order. The stream tests cover filtering and changes to the
 * listener list in the middle of a send. The RxBool tests cover overlapping holds, each of which
 * is a handle whose disposal gives it up.
 */
#include "core/reactive/Stream.h"

#include <gmock/gmock.h>

#include "core/reactive/RxBool.h"

namespace vellmora {
namespace {

using testing::ElementsAre;

TEST(Stream, KeepsNothingAndHonoursItsFilter) {
    Stream<int> stream;
    std::vector<int> seen;
    stream.Send(1);
    stream.Listen([&](int value) { seen.push_back(value); }).KeepForever();
    stream.Filter = [](int value) { return value != 2; };
    stream.Send(2);
    stream.Send(3);
    stream.Filter = nullptr;
    stream.Send(2);
    EXPECT_THAT(seen, ElementsAre(3, 2));
}

TEST(Stream, ListenersAddedOrRemovedDuringASendCountFromTheNext) {
    EmptyStream stream;
    std::string order;
    ActionDisposable first, second;
    first = stream.Listen([&] {
        order += 'a';
        // This listener removes itself and the next one and adds a third, all inside one send.
        // That send still reaches b and skips c, giving "ab"; the second send reaches only c.
        first.Dispose();
        second.Dispose();
        stream.Listen([&] { order += 'c'; }).KeepForever();
    });
    second = stream.Listen([&] { order += 'b'; });
    stream.Send();
    EXPECT_EQ(order, "ab");
    stream.Send();
    EXPECT_EQ(order, "abc");
}

TEST(RxBool, IsOnFromTheFirstHoldToTheLastRelease) {
    RxBool flag;
    std::vector<bool> states;
    int signals = 0;
    flag.Bind([&](bool on) { states.push_back(on); }).KeepForever();
    flag.Listen([&] { ++signals; }).KeepForever();

    const auto first = flag.Affect();
    const auto second = flag.Affect();
    first.Dispose();
    first.Dispose();
    EXPECT_TRUE(flag.Active());
    second.Dispose();

    // Bind reports the current false at once, so three states go with two signals. Disposing the
    // first hold twice releases it once, or the flag would drop while the second is held.
    EXPECT_THAT(states, ElementsAre(false, true, false));
    EXPECT_EQ(signals, 2);
}

TEST(RxBool, AHoldThatOutlivesItsFlagDoesNotReleaseTheNextOne) {
    std::optional<RxBool> flag(std::in_place);
    const auto stale = flag->Affect();
    // Builds the new flag in the storage of the old one, so a stale hold that went by address
    // alone would release the new hold.
    flag.emplace();
    flag->Affect().KeepForever();
    stale.Dispose();
    EXPECT_TRUE(flag->Active());
}

}  // namespace
}  // namespace vellmora
