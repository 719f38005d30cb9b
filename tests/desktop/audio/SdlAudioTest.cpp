#include "desktop/audio/SdlAudio.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/system/FolderResources.h"
#include "executable/Process.h"

namespace vellmora {
namespace {

using namespace std::chrono_literals;

/// Long enough to decode aside.
constexpr const char* Music = "Sounds/main_theme";

class SdlAudioTest : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    FolderResources Resources{FolderResources::BesideExecutable()};
    SdlAudio Audio{Resources};
};

TEST_F(SdlAudioTest, ALongClipPlaysOnceDecodedUnlessItWasStoppedMeanwhile) {
    Audio.SetPaused(true);
    Audio.Play(0, Music, 1, true);
    Audio.Play(1, Music, 1, false);
    Audio.Play(2, Music, 1, false);
    EXPECT_EQ(Mix_Playing(0), 0) << "decoding on the game's thread would have stalled it";
    EXPECT_TRUE(Audio.IsPlaying(0)) << "a voice that waits for its clip counts as playing";
    Audio.Stop(1);
    EXPECT_FALSE(Audio.IsPlaying(1));

    ASSERT_TRUE(Eventually([] { return Mix_Playing(0) != 0; }, 30s));
    EXPECT_TRUE(Eventually([] { return Mix_Playing(2) != 0; }, 1s));
    EXPECT_EQ(Mix_Playing(1), 0);
    EXPECT_NE(Mix_Paused(0), 0) << "it started while the game was paused";
    Audio.SetPaused(false);
    EXPECT_EQ(Mix_Paused(0), 0);
}

TEST_F(SdlAudioTest, AClipUnloadedWhileItDecodesStartsOnlyWhereItIsPlayedAgain) {
    Audio.Play(0, Music, 1, true);
    Audio.Unload(Music);
    EXPECT_FALSE(Audio.IsPlaying(0));
    Audio.Play(1, Music, 1, true);

    ASSERT_TRUE(Eventually([] { return Mix_Playing(1) != 0; }, 30s));
    EXPECT_EQ(Mix_Playing(0), 0);
}

}  // namespace
}  // namespace vellmora
