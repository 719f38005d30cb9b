/*
 * Draws a page of two texels onto a tiny display and reads the pixels back to check materials,
 * orientation, bars and page caching. The fixture writes the page to a folder of its own and
 * counts logged defects, while Draw presents one frame and returns one pixel. The display lives as
 * long as the fixture, so a page loaded by one Draw can still be held at the next.
 */
#include "desktop/video/OffscreenDisplay.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/video/Surface.h"
#include "platform/base/Log.h"

namespace vellmora {
namespace {

using Pixel = OffscreenDisplay::Pixel;
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};

/// A display of 3x2 pixels whose middle column is the viewport, and a page of two texels: red, clear green.
class OffscreenDisplayTest : public testing::Test {
protected:
    OffscreenDisplayTest() {
        std::filesystem::create_directories(_folder);
        std::array<Pixel, 2> texels{Red, Pixel{0, 255, 0, 0}};
        // The surface borrows the texels instead of copying them, so the array has to outlive it.
        // The pitch of 8 is two pixels of four bytes.
        const Surface page(
            SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), 2, 1, 32, 8, SDL_PIXELFORMAT_RGBA32));
        IMG_SavePNG(page.get(), (_folder / _page.File).c_str());
        Log::SetSink([this](LogLevel level, std::string_view) { _defects += level == LogLevel::Defect; });
    }
    ~OffscreenDisplayTest() override {
        // The sink captured this fixture's address, so it has to go before the fixture does.
        Log::SetSink(nullptr);
        std::filesystem::remove_all(_folder);
    }

    /// Covers the viewport's upper pixel, and the bars beside it, with one point of the page.
    Pixel Draw(Material look, float u, Pixel tint = White, float edge = 0) {
        DrawList frame{.Viewport = {{1, 0}, {2, 2}}, .Batches = {{&_page, look, {0, 1, 2}}}};
        for (const Vec2 corner : {Vec2{-9, 1}, Vec2{9, 1}, Vec2{0, 9}}) {
            frame.Vertices.push_back({corner, {u, 0.5f}, tint, edge, 10});
        }
        _display.Present(frame);
        return _display.ReadPixels()[1];
    }

    std::filesystem::path _folder = testing::TempDir() + "vellmora-pages-" + std::to_string(getpid());
    TexturePage _page{"page.png", 2, 1};
    OffscreenDisplay _display{3, 2, _folder};
    int _defects = 0;
};

void ExpectNear(Pixel actual, Pixel expected) {
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 2) << "channel " << i;
}

TEST_F(OffscreenDisplayTest, DrawsEachMaterialUprightAndBetweenTheBars) {
    EXPECT_EQ(Draw(Material::Plain, 0), Red);
    const std::vector<Pixel> pixels = _display.ReadPixels();
    // Index 4 is the viewport's lower pixel, which stays uncovered because y points up and the
    // triangle starts at 1. Indices 0 and 5 lie in opposite bars.
    EXPECT_EQ(pixels[4], Black);
    EXPECT_EQ(pixels[0], pixels[5]);
    EXPECT_NE(pixels[0], Black);

    ExpectNear(Draw(Material::Plain, 0, {255, 255, 255, 64}), {64, 0, 0, 255});
    // The colour of a clear texel must not bleed into its neighbour.
    ExpectNear(Draw(Material::Plain, 0.5f), {128, 0, 0, 255});
    ExpectNear(Draw(Material::Grey, 0), {112, 112, 112, 255});
    // Halfway between the two texels the alpha is 0.5, which passes an edge of 0.4 and fails one
    // of 0.6.
    EXPECT_EQ(Draw(Material::Glyph, 0.5f, White, 0.4f), White);
    EXPECT_EQ(Draw(Material::Glyph, 0.5f, White, 0.6f), Black);
}

TEST_F(OffscreenDisplayTest, KeepsPagesInUseAndReportsAMissingOneOnce) {
    Draw(Material::Plain, 0);
    std::filesystem::remove(_folder / _page.File);
    _display.ReleaseUnusedPages();
    EXPECT_EQ(Draw(Material::Plain, 0), Red);

    for (int round = 0; round < 2; ++round) {
        // An empty frame puts the page out of use, so the release drops it and the next Draw has
        // to look for the deleted file.
        _display.Present({});
        _display.ReleaseUnusedPages();
        EXPECT_EQ(Draw(Material::Plain, 0), Black);
    }
    EXPECT_EQ(_defects, 1);
}

}  // namespace
}  // namespace vellmora
