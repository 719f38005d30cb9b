#pragma once

#include <string>

namespace vellmora {

/// A few voices, each playing one clip at a time. Clips are resource paths and load on first use.
class Audio {
public:
    static constexpr int VoiceCount = 8;

    virtual ~Audio() = default;

    /// Replaces whatever the voice was playing. Volumes run from 0 to 1.
    virtual void Play(int voice, const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;

    /// Frees the clip's memory, stopping the voices that play it.
    virtual void Unload(const std::string& clip) = 0;
};

}  // namespace vellmora
