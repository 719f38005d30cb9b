/*
 * Plays one long clip on several voices through SDL's dummy driver, and asks SDL_mixer itself what
 * sounds. The first long loop takes the single music stream; the other plays are decoded aside and
 * start on the channel of their voice's number once ready.
 */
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
    // Runs before the first fixture is built, so the driver is chosen before Audio exists.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    FolderResources Resources{FolderResources::BesideExecutable()};
    SdlAudio Audio{Resources};
};

TEST_F(SdlAudioTest, ALongLoopStreamsAndAnotherLongClipPlaysOnceDecodedUnlessStoppedMeanwhile) {
    Audio.SetPaused(true);
    Audio.Play(0, Music, 0.5f, true);
    EXPECT_NE(Mix_PlayingMusic(), 0);
    EXPECT_NE(Mix_PausedMusic(), 0) << "it started while the game was paused";
    // A volume of -1 only asks for the present one: 0.5 of 128 is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_TRUE(Audio.IsPlaying(0));

    Audio.Play(1, Music, 1, false);
    // Voice 0 holds the stream, so this loop has to wait for decoding too.
    Audio.Play(2, Music, 1, true);
    EXPECT_EQ(Mix_Playing(1), 0) << "decoding on the game's thread would have stalled it";
    EXPECT_TRUE(Audio.IsPlaying(1)) << "a voice that waits for its clip counts as playing";
    Audio.Stop(2);
    EXPECT_FALSE(Audio.IsPlaying(2));

    ASSERT_TRUE(Eventually([] { return Mix_Playing(1) != 0; }, 30s));
    EXPECT_EQ(Mix_Playing(2), 0);
    EXPECT_NE(Mix_Paused(1), 0);
    Audio.SetPaused(false);
    EXPECT_EQ(Mix_Paused(1), 0);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    Audio.Stop(0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    Audio.Play(3, Music, 1, true);
    EXPECT_NE(Mix_PlayingMusic(), 0) << "the stream is free again";
}

TEST_F(SdlAudioTest, AClipUnloadedWhileItDecodesStartsOnlyWhereItIsPlayedAgain) {
    Audio.Play(0, Music, 1, false);
    Audio.Unload(Music);
    EXPECT_FALSE(Audio.IsPlaying(0));
    Audio.Play(1, Music, 1, false);

    ASSERT_TRUE(Eventually([] { return Mix_Playing(1) != 0; }, 30s));
    // Voice 1 has started, so the decoding is done: voice 0 is silent because it was dropped, not
    // because it still waits.
    EXPECT_EQ(Mix_Playing(0), 0);
}

}  // namespace
}  // namespace vellmora
