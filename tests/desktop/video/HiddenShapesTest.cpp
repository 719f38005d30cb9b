#include <fmt/format.h>

#include "core/Context.h"
#include "core/data/Data.h"
#include "desktop/video/OffscreenDisplay.h"
#include "harness/EventPlay.h"
#include "harness/Journey.h"
#include "platform/device/DrawList.h"

namespace vellmora {
namespace {

using enum ItemInfoTypes;
using enum BoosterType;

/// Real screens through the real renderer, drawn once as the game draws them and once with all that opaque
/// pictures hide: leaving that out must change no pixel. A channel may differ by one, and no more: where a
/// shape is cut, its page coordinates are interpolated over other triangles, and a filtered sample that lies
/// on the edge between two of the filter's steps may round the other way.
class HiddenShapes : public Journey {
protected:
    HiddenShapes() { Display.Real = &_display; }

    void ExpectHiddenShapesChangeNothing(const std::string& screen) {
        const DrawList& shown = Engine::Current().BuildDrawList();
        const std::size_t shownCorners = Corners(shown);
        _display.Present(shown);
        const std::vector<OffscreenDisplay::Pixel> drawn = _display.ReadPixels();
        const DrawList& all = Engine::Current().BuildDrawList(false);
        // Leaving out costs less than drawing all, or the screen shows nothing hidden and tests nothing.
        EXPECT_LT(shownCorners, Corners(all)) << screen << ": leaving out what is hidden saves nothing";
        _display.Present(all);
        const std::vector<OffscreenDisplay::Pixel> whole = _display.ReadPixels();

        std::size_t differing = 0;
        std::string first;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (IsNear(drawn[i], whole[i])) continue;
            if (differing++ == 0) {
                const auto& [r, g, b, a] = drawn[i];
                const auto& [wr, wg, wb, wa] = whole[i];
                first = fmt::format("first at x {}, y {} from the top: {} {} {} {} instead of {} {} {} {}",
                                    i % Width, i / Width, r, g, b, a, wr, wg, wb, wa);
            }
        }
        EXPECT_EQ(differing, 0U) << screen << ": " << first;
    }

    static bool IsNear(const OffscreenDisplay::Pixel& a, const OffscreenDisplay::Pixel& b) {
        for (std::size_t channel = 0; channel < a.size(); ++channel) {
            if (std::abs(a[channel] - b[channel]) > 1) return false;
        }
        return true;
    }

    static std::size_t Corners(const DrawList& frame) {
        std::size_t corners = 0;
        for (const DrawBatch& batch : frame.Batches) corners += batch.Indices.size();
        return corners;
    }

    /// A unit to a pixel, so that a pixel of a picture spans one and a half of the screen's.
    static constexpr int Width = 1080;
    OffscreenDisplay _display{Width, 1920, FolderResources::BesideExecutable()};
};

TEST_F(HiddenShapes, LeavingThemOutChangesNoPixelOfTheMenusLists) {
    Start(Save().PastTutorial().Money(150000).Level(Pu, 0, 24).Level(Pu, 1, 7).Level(Su, 0, 12));
    Tap("BottomBar/Business");
    Wait(0.7);
    // Rows scrolled half out of the list's clip at both ends.
    Wheel(At(0.5f, 0.3f), -2.5f);
    Wait(0.3);
    ExpectHiddenShapesChangeNothing("businesses");
    Tap("BottomBar/Shop");
    Wait(0.7);
    Wheel(At(0.5f, 0.3f), -3.5f);
    Wait(0.3);
    ExpectHiddenShapesChangeNothing("shop");
}

TEST_F(HiddenShapes, LeavingThemOutChangesNoPixelOfTheMainScreenWithBoosters) {
    Start(Save()
              .PastTutorial()
              .Money(48'250)
              .Level(Pu, 0, 12)
              .Level(Bu, 1, 2)
              .Boosters(Jackpot, 2)
              .Boosters(Moneygun, 1)
              .Boosters(Stocks, 12)
              .Boosters(Safe, 3)
              // The free booster's ring, a radial fill, part way round.
              .With([](Data& data) { data.FreeboosterProgress.SetValue(40); }));
    for (const char* booster : {"Boosters/Safe", "Boosters/Stocks", "Boosters/Jackpot", "Boosters/Moneygun"})
        Tap(booster);
    for (int swipe = 0; swipe < 8; ++swipe) Swipe();
    ExpectHiddenShapesChangeNothing("boosters");
}

TEST_F(HiddenShapes, LeavingThemOutChangesNoPixelOfAnEvent) {
    Start(SaveInEvent(2, 2).Crystals(120));
    WaitForAnswers(*this);
    ExpectHiddenShapesChangeNothing("event");
}

TEST_F(HiddenShapes, LeavingThemOutChangesNoPixelOfTheSafe) {
    Start(Save().PastTutorial().Level(Su, 0, 5));
    TheData().SafeMoney.SetValue(TheData().TotalSafeCapacity.Value() * 0.7);
    Wait(1);
    Tap("SafeIcon");
    Wait(3);
    ExpectHiddenShapesChangeNothing("safe");
}

}  // namespace
}  // namespace vellmora
