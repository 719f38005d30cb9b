#pragma once

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name

namespace vellmora {

class Resources;

/// Plays through SDL2_mixer. Without a sound device it is silent, and no voice is ever playing.
///
/// One long loop at a time, the music, streams from its file, since decoded whole it would hold many
/// megabytes. Any other long clip decodes on a thread of its own the first time, so that starting it stalls
/// no frame; its voice counts as playing meanwhile, and starts when the clip is ready.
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

    /// The long loop that streams, and the file that it streams from.
    struct Stream {
        int Voice = -1;
        std::string Clip;
        std::string Bytes;
        std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)> Music{nullptr, nullptr};
    };

    /// A voice's clip that is still decoding.
    struct Waiting {
        std::string Clip;
        bool Loop = false;
    };

    bool HasVoice(int voice) const { return _open && voice >= 0 && voice < VoiceCount; }
    /// False when the clip is to be played as a sound of its own.
    bool StartStream(int voice, const std::string& clip, std::string& bytes, float volume);
    void PlayStream(int voice, float volume);
    /// The rest hold the lock.
    void Decode(const std::string& clip, std::string bytes);
    void Keep(const std::string& clip, Mix_Chunk* chunk);
    void Start(int voice, Mix_Chunk* chunk, bool loop) const;
    void ReportFailures();

    const Resources& _resources;
    bool _open = false;
    mutable std::mutex _mutex;
    /// Null for a clip that cannot be loaded.
    std::map<std::string, Chunk> _clips;
    /// Each with whether it is still wanted.
    std::map<std::string, bool> _decoding;
    std::array<std::optional<Waiting>, VoiceCount> _waiting;
    std::vector<std::string> _failed;
    Stream _stream;
    bool _paused = false;
    /// Last, so that they are joined first.
    std::vector<std::jthread> _decoders;
};

}  // namespace vellmora
