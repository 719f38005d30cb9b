#include "EngineFixture.h"
#include "desktop/system/FolderResources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

using Painting = EngineFixture;

/// Page coordinates run from the top left, and a sprite's `Min` is its bottom left.
constexpr Rect WholePage{{0, 1}, {1, 0}};
constexpr Rect MiddleHalf{{0.25f, 0.75f}, {0.75f, 0.25f}};

/// A square picture of 100 units that fills a page of its own, of which `baked` is on the page and `opaque`
/// is fully opaque.
Sprite Square(const TexturePage& page, Rect baked, Rect opaque = {}) {
    return {.Name = "test/square",
            .Page = &page,
            .Uv = WholePage,
            .Size = {100, 100},
            .Pivot = Anchor::Center,
            .Baked = baked,
            .Opaque = opaque};
}

Rect Bounds(const auto& points) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = bounds.Union({point, point});
    return bounds;
}

/// The positions and page coordinates of what the frame draws of a page.
struct Drawn {
    std::vector<Vec2> Positions;
    std::vector<Vec2> Uvs;
    /// Times over that its triangles cover the screen.
    float Coverage = 0;
};

Drawn DrawnOf(const TexturePage& page) {
    const DrawList& frame = Engine::Current().BuildDrawList();
    Drawn drawn;
    for (const DrawBatch& batch : frame.Batches) {
        if (batch.Page != &page) continue;
        for (std::size_t i = 0; i + 2 < batch.Indices.size(); i += 3) {
            const Vec2 a = frame.Vertices[batch.Indices[i]].Position;
            const Vec2 b = frame.Vertices[batch.Indices[i + 1]].Position - a;
            const Vec2 c = frame.Vertices[batch.Indices[i + 2]].Position - a;
            drawn.Coverage += std::abs(b.X * c.Y - b.Y * c.X) / 2;
        }
        for (const std::uint32_t index : batch.Indices) {
            drawn.Positions.push_back(frame.Vertices[index].Position);
            drawn.Uvs.push_back(frame.Vertices[index].Uv);
        }
    }
    drawn.Coverage /= frame.Viewport.Size().X * frame.Viewport.Size().Y;
    return drawn;
}

void ExpectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    for (const auto& [a, e] : {std::pair{actual.Min, expected.Min}, std::pair{actual.Max, expected.Max}}) {
        EXPECT_NEAR(a.X, e.X, 1e-3f) << what;
        EXPECT_NEAR(a.Y, e.Y, 1e-3f) << what;
    }
}

// Two units to a pixel: a box of 400 units in the middle of the screen is 200 pixels from 170 to 370 across
// and from 380 to 580 up.
TEST_F(Painting, APictureWithClearBordersIsDrawnWhereItsInkWas) {
    const TexturePage page{"square.png", 100, 100};
    Sprite sliced = Square(page, MiddleHalf);
    // Its corners reach into the ink, and stay their own size.
    sliced.Slice = {40, 40, 40, 40};
    const Sprite plain = Square(page, MiddleHalf);
    struct Case {
        const char* What;
        const Sprite* Picture;
        float FillAmount;
        Rect Expected;
        FillMethod Fill = FillMethod::Horizontal;
    };
    for (const auto& [what, picture, fill, expected, method] : {
             Case{"plain", &plain, 1, {{220, 430}, {320, 530}}},
             Case{"half filled, cut inside its ink", &plain, 0.5f, {{220, 430}, {270, 530}}},
             // A fan from the middle, clockwise from the top to 0.3 of a turn: its last edge leaves the ink
             // at its right side, tan(0.05 of a turn) * 50 pixels below the middle.
             Case{"radially filled", &plain, 0.3f, {{270, 463.754f}, {320, 530}}, FillMethod::Radial},
             Case{"sliced", &sliced, 1, {{182.5f, 392.5f}, {357.5f, 567.5f}}},
         }) {
        Object& box = Canvas->AddChild("Box").Sized(400, 400);
        Image& image = box.Add<Image>(picture);
        image.FillAmount = fill;
        image.Fill = method;
        const Drawn drawn = DrawnOf(page);
        ASSERT_FALSE(drawn.Positions.empty()) << what;
        ExpectNear(Bounds(drawn.Positions), expected, what);
        // Nothing is sampled outside what was baked.
        const Rect uvs = Bounds(drawn.Uvs);
        EXPECT_TRUE(uvs.Min.X >= 0.25f && uvs.Max.X <= 0.75f && uvs.Min.Y >= 0.25f && uvs.Max.Y <= 0.75f)
            << what;
        box.Destroy();
        Player::Frame();
    }
}

// The block of the tests' atlas is 120 by 90 units. Drawn eight times as large, each pixel of its picture is
// 12 units or 6 pixels, and it lies from 30 to 510 pixels across and from 300 to 660 up. It fills 15 to 60
// units across and 24 to 54 down, and was baked with a clear pixel around that. An occluder so large is worth
// testing.
TEST_F(Painting, ABakedSpriteWithUnevenClearBordersIsDrawnAndHidesWhereItsInkIs) {
    Resources.Replaced["art/lopsided.json"] =
        FolderResources(VELLMORA_TEST_ART).Read("lopsided.json").value();
    const Sprite* block = FindSprite("lopsided/block");
    ASSERT_NE(block, nullptr);
    Canvas->AddChild("Block").Sized(960, 720).Add<Image>(block);
    ExpectNear(Bounds(DrawnOf(*block->Page).Positions), {{84, 438}, {276, 570}}, "the block");

    // Relative to the block's middle, in units, the ink is this; a filtered sample finds it opaque only half
    // a pixel of the picture inside its edge.
    constexpr Rect Ink{{-360, -72}, {0, 168}};
    constexpr float Inside = 6;
    const auto grown = [](Rect rect, float left, float bottom, float right, float top) {
        return Rect{{rect.Min.X - left, rect.Min.Y - bottom}, {rect.Max.X + right, rect.Max.Y + top}};
    };
    const Rect opaque = grown(Ink, -Inside, -Inside, -Inside, -Inside);
    // Probes behind the block: within the opaque part, and out of it by a quarter of a pixel on one side.
    constexpr float Quarter = Inside / 2;
    constexpr float In = -1;
    struct Case {
        const char* What;
        Rect Probe;
        bool Hidden;
    };
    const TexturePage probePage{"probe.png", 100, 100};
    const Sprite probe = Square(probePage, WholePage);
    for (const auto& [what, rect, hidden] : {
             Case{"within", grown(opaque, In, In, In, In), true},
             Case{"near the left", grown(opaque, Quarter, In, In, In), false},
             Case{"near the bottom", grown(opaque, In, Quarter, In, In), false},
             Case{"near the right", grown(opaque, In, In, Quarter, In), false},
             Case{"near the top", grown(opaque, In, In, In, Quarter), false},
         }) {
        Object& behind = Canvas->AddChild("Probe").At(rect.Center().X, rect.Center().Y);
        behind.Sized(rect.Size().X, rect.Size().Y).Add<Image>(&probe).Stretches = true;
        behind.SetAsFirstSibling();
        EXPECT_EQ(DrawnOf(probePage).Positions.empty(), hidden) << what;
        behind.Destroy();
        Player::Frame();
    }
}

TEST_F(Painting, WhatAnOpaquePictureWhollyHidesIsLeftOut) {
    const TexturePage backPage{"back.png", 100, 100};
    const TexturePage frontPage{"front.png", 100, 100};
    const Sprite back = Square(backPage, WholePage, WholePage);
    const Sprite solid = Square(frontPage, WholePage, WholePage);
    const Sprite ringed = Square(frontPage, WholePage, MiddleHalf);
    struct Case {
        const char* What;
        const Sprite* Front;
        /// Of the front, stretched over the screen unless it says otherwise.
        float Alpha = 1;
        float Rotation = 0;
        Insets Inset;
        float BackShown = 1;
    };
    for (const Case& test : {
             Case{.What = "opaque over it all", .Front = &solid, .BackShown = 0},
             Case{.What = "opaque over its lower half",
                  .Front = &solid,
                  .Inset = {.Top = 960},
                  .BackShown = 0.5f},
             Case{.What = "opaque over a strip on its left",
                  .Front = &solid,
                  .Inset = {.Right = 540},
                  .BackShown = 0.5f},
             Case{.What = "over a hole in the middle", .Front = &solid, .Inset = {.Top = 500, .Bottom = 500}},
             Case{.What = "see-through", .Front = &solid, .Alpha = 0.99f},
             Case{.What = "turned", .Front = &solid, .Rotation = 0.5f},
             Case{.What = "opaque only in its middle", .Front = &ringed},
         }) {
        Object& backObject = Canvas->AddChild("Back").Stretched();
        backObject.Add<Image>(&back).Stretches = true;
        Object& front = Canvas->AddChild("Front").Stretched(test.Inset);
        front.Add<Image>(test.Front).Stretches = true;
        front.Alpha = test.Alpha;
        front.Rotation = test.Rotation;

        const Drawn shown = DrawnOf(backPage);
        EXPECT_NEAR(shown.Coverage, test.BackShown, 1e-3f) << test.What;
        // What is hidden costs no draw call either.
        const std::size_t calls = Engine::Current().BuildDrawList().Batches.size();
        EXPECT_EQ(calls, test.BackShown > 0 ? 2U : 1U) << test.What;
        backObject.Destroy();
        front.Destroy();
        Player::Frame();
    }
}

TEST_F(Painting, OpaquePicturesHideTogetherWhatNeitherHidesAloneButNothingOutsideTheirClip) {
    const TexturePage backPage{"back.png", 100, 100};
    const TexturePage frontPage{"front.png", 100, 100};
    const Sprite back = Square(backPage, WholePage, WholePage);
    const Sprite solid = Square(frontPage, WholePage, WholePage);
    constexpr float Screen = 1080.0f * 1920;
    struct Case {
        std::string What;
        /// Each within `Clip` of the screen.
        std::vector<Insets> Fronts;
        float BackShown = 0;
        Insets Clip;
    };
    std::vector<Case> cases{
        {"halves two pixels apart", {{.Right = 542}, {.Left = 542}}, 4 * 1880 / Screen},
        {"all of it, clipped to the lower half", {{.Top = -960}}, 1040 * 940 / Screen, {.Top = 960}},
    };
    // Parts of the screen that meet, over a back 20 units inside it, hide it wherever they meet. The second
    // of two is narrower or shorter, so that the two are no rectangle together and each cuts the back in its
    // turn. Had the first cut taken the wrong side for the one it made, rounding alone would decide whether a
    // sliver were left, so they meet in several places.
    for (const float share : {0.25f, 0.3f, 0.375f, 0.5f, 0.625f, 0.7f, 0.8f}) {
        const float up = 1920 * share;
        const float across = 1080 * share;
        const std::string where = " at " + std::to_string(share);
        cases.push_back({"the lower part, then the upper" + where,
                         {{.Top = 1920 - up}, {.Left = 10, .Right = 10, .Bottom = up}}});
        cases.push_back({"the upper part, then the lower" + where,
                         {{.Bottom = up}, {.Left = 10, .Top = 1920 - up, .Right = 10}}});
        cases.push_back({"the left part, then the right" + where,
                         {{.Right = 1080 - across}, {.Left = across, .Top = 10, .Bottom = 10}}});
        cases.push_back({"the right part, then the left" + where,
                         {{.Left = across}, {.Top = 10, .Right = 1080 - across, .Bottom = 10}}});
    }
    for (const Case& test : cases) {
        Object& backObject = Canvas->AddChild("Back").Stretched({20, 20, 20, 20});
        backObject.Add<Image>(&back).Stretches = true;
        Object& clip = Canvas->AddChild("Clip").Stretched(test.Clip);
        clip.ClipsChildren = true;
        for (const Insets& inset : test.Fronts)
            clip.AddChild("Front").Stretched(inset).Add<Image>(&solid).Stretches = true;

        EXPECT_NEAR(DrawnOf(backPage).Coverage, test.BackShown, 1e-3f) << test.What;
        const std::size_t calls = Engine::Current().BuildDrawList().Batches.size();
        EXPECT_EQ(calls, test.BackShown > 0 ? 2U : 1U) << test.What;
        backObject.Destroy();
        clip.Destroy();
        Player::Frame();
    }
}

TEST_F(Painting, AnOpaquePictureHidesNothingPaintedAfterIt) {
    const TexturePage firstPage{"first.png", 100, 100};
    const TexturePage nextPage{"next.png", 100, 100};
    const Sprite first = Square(firstPage, WholePage, WholePage);
    const Sprite next = Square(nextPage, WholePage, WholePage);
    Canvas->AddChild("First").Stretched().Add<Image>(&first).Stretches = true;
    Canvas->AddChild("Next").Sized(200, 200).Add<Image>(&next);
    EXPECT_NEAR(DrawnOf(nextPage).Coverage, 200.0f * 200 / (1080 * 1920), 1e-4f);
    EXPECT_NEAR(DrawnOf(firstPage).Coverage, 1, 1e-3f);
}

}  // namespace
}  // namespace vellmora
