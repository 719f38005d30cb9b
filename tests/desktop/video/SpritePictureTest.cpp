#include "desktop/video/SpritePicture.h"

#include <gtest/gtest.h>

namespace vellmora {
namespace {

std::uint8_t AlphaAt(const SDL_Surface& picture, int x, int y) {
    return static_cast<const std::uint8_t*>(picture.pixels)[y * picture.pitch + x * 4 + 3];
}

// The block of the tests' atlas: a picture of 80 by 60 pixels whose opaque part, from 10 to 40 across and 16
// to 36 down, alone was baked with a clear pixel around it.
TEST(SpritePicture, IsWholeWithTheClearBordersPutBackOnEachSide) {
    const Surface picture = LoadWholePicture(VELLMORA_TEST_ART, "lopsided", "block");
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    ASSERT_EQ(picture->format->format, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(picture->w, 80);
    ASSERT_EQ(picture->h, 60);
    for (const auto& [x, y, alpha] : {std::tuple{10, 16, 255},
                                      {39, 35, 255},
                                      {9, 16, 0},
                                      {40, 35, 0},
                                      {10, 15, 0},
                                      {39, 36, 0},
                                      {0, 0, 0},
                                      {79, 59, 0}}) {
        EXPECT_EQ(AlphaAt(*picture, x, y), alpha) << x << ", " << y;
    }
}

}  // namespace
}  // namespace vellmora
