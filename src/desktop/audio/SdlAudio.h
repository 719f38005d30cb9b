#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/device/Audio.h"

struct Mix_Chunk;

namespace vellmora {

class Resources;

/// Plays through SDL2_mixer. Without a sound device it is silent, and no voice is ever playing.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(const Resources& resources);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void Play(int voice, const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Unload(const std::string& clip) override;

    /// Holds every voice where it is, or lets them all go on.
    void SetPaused(bool paused);

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    /// Null for a clip that cannot be loaded.
    Mix_Chunk* Load(const std::string& clip);
    bool HasVoice(int voice) const { return _open && voice >= 0 && voice < VoiceCount; }

    const Resources& _resources;
    bool _open = false;
    std::map<std::string, Chunk> _clips;
};

}  // namespace vellmora
