/*
 * Plays clips on SDL_mixer's channels, one to a voice, and one long loop through its music player.
 * Play() tries the idle stream, the loaded clips, a decode under way and at last the file, which
 * it streams, decodes on the spot or gives to a thread. Decoder threads share the clips, waiting
 * voices and failures with the game's thread under _mutex, and Decode() itself starts the voices
 * that waited. Failures from a thread are queued until a later Play() logs them.
 */
#include "desktop/audio/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/device/Resources.h"

namespace vellmora {

namespace {

constexpr int SampleRate = 44'100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int LoopForever = -1;
constexpr int EveryVoice = -1;
/// A clip this long in its file takes more than a few milliseconds to decode.
constexpr std::size_t LongClipBytes = std::size_t{64} * 1024;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64, and 1.5 is clamped to 128.
int MixerVolume(float volume) {
    return std::clamp(Saturate<int>(std::round(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

/// The sound libraries print a page of complaints when they find no device, which is no failure of the game.
class MutedTerminal {
public:
    MutedTerminal() : _terminal(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Without a duplicate to restore from, stderr is left alone.
        if (_terminal >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedTerminal(const MutedTerminal&) = delete;
    MutedTerminal& operator=(const MutedTerminal&) = delete;
    ~MutedTerminal() {
        dup2(_terminal, STDERR_FILENO);
        close(_terminal);
    }

private:
    int _terminal;
};

bool OpenDevice() {
    const MutedTerminal muted;
    return Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0;
}

}  // namespace

SdlAudio::SdlAudio(const Resources& resources) : _resources(resources), _open(OpenDevice()) {
    if (_open) {
        Mix_AllocateChannels(VoiceCount);
    } else {
        Log::Trace(fmt::format("Playing without sound: {}", SDL_GetError()));
    }
}

SdlAudio::~SdlAudio() {
    // Joined first, since a running decoder still adds to _clips and starts voices. Chunks and
    // music are then freed while the mixer is still open.
    _decoders.clear();
    _clips.clear();
    _stream.Music.reset();
    if (_open) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Play(int voice, const std::string& clip, float volume, bool loop) {
    if (!HasVoice(voice)) return;
    // Stop() and SetVolume() take the lock themselves, and it is not recursive, so both come
    // before it is held here.
    Stop(voice);
    SetVolume(voice, volume);
    const std::lock_guard lock(_mutex);
    ReportFailures();
    // Stop() leaves the music loaded, so the same loop starts again without reading its file.
    if (loop && _stream.Voice < 0 && _stream.Clip == clip && _stream.Music) {
        PlayStream(voice, volume);
        return;
    }
    if (const auto loaded = _clips.find(clip); loaded != _clips.end()) {
        Start(voice, loaded->second.get(), loop);
        return;
    }
    if (const auto decoding = _decoding.find(clip); decoding == _decoding.end()) {
        auto bytes = _resources.Read(clip + ".ogg");
        if (!bytes) {
            // The null entry makes later calls find the clip and stay silent without another read,
            // until Unload() removes it.
            Keep(clip, nullptr);
            ReportFailures();
            return;
        }
        // When this fails, bytes still holds the file, and the clip goes on to a decoder thread.
        if (loop && bytes->size() >= LongClipBytes && StartStream(voice, clip, *bytes, volume)) return;
        if (bytes->size() < LongClipBytes) {
            Keep(clip, Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
            ReportFailures();
            Start(voice, _clips.at(clip).get(), loop);
            return;
        }
        _decoding[clip] = true;
        // The thread needs the lock before it looks for waiting voices, and Play() holds it to the
        // end, so _waiting is set in time.
        _decoders.emplace_back([this, clip, bytes = std::move(*bytes)] { Decode(clip, bytes); });
    } else {
        // Unload() may have marked this decode unwanted; wanting it again saves starting a second
        // one.
        decoding->second = true;
    }
    _waiting[voice] = Waiting{clip, loop};
}

bool SdlAudio::StartStream(int voice, const std::string& clip, std::string& bytes, float volume) {
    if (_stream.Voice >= 0) return false;
    // The old music reads from Bytes without owning them, so it must go before they are replaced.
    _stream.Music.reset();
    _stream.Bytes = std::move(bytes);
    _stream.Music = {
        Mix_LoadMUS_RW(SDL_RWFromConstMem(_stream.Bytes.data(), static_cast<int>(_stream.Bytes.size())), 1),
        Mix_FreeMusic};
    if (!_stream.Music) {
        bytes = std::move(_stream.Bytes);
        _stream = {};
        return false;
    }
    _stream.Clip = clip;
    PlayStream(voice, volume);
    return true;
}

void SdlAudio::PlayStream(int voice, float volume) {
    _stream.Voice = voice;
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(_stream.Music.get(), LoopForever);
    // Music starts unpaused, so one begun during a pause has to be held explicitly.
    if (_paused) Mix_PauseMusic();
}

void SdlAudio::Decode(const std::string& clip, std::string bytes) {
    // The slow step runs without the lock, so that the game's thread need not wait for it.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    const std::lock_guard lock(_mutex);
    const bool wanted = _decoding.at(clip);
    _decoding.erase(clip);
    if (!wanted) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
        return;
    }
    Keep(clip, chunk);
    for (int voice = 0; voice < VoiceCount; ++voice) {
        std::optional<Waiting>& waiting = _waiting[voice];
        // Several voices may wait for one clip, while a voice stopped or given another clip
        // meanwhile is passed over.
        if (!waiting || waiting->Clip != clip) continue;
        Start(voice, chunk, waiting->Loop);
        waiting.reset();
    }
}

void SdlAudio::Keep(const std::string& clip, Mix_Chunk* chunk) {
    _clips.try_emplace(clip, chunk, Mix_FreeChunk);
    if (chunk == nullptr) _failed.push_back(clip);
}

void SdlAudio::Start(int voice, Mix_Chunk* chunk, bool loop) const {
    if (chunk == nullptr) return;
    Mix_PlayChannel(voice, chunk, loop ? LoopForever : 0);
    if (_paused) Mix_Pause(voice);
}

// On the game's thread, which is where the log is written.
void SdlAudio::ReportFailures() {
    for (const std::string& clip : std::exchange(_failed, {})) Log::Defect("Cannot load the sound " + clip);
}

void SdlAudio::Stop(int voice) {
    if (!HasVoice(voice)) return;
    const std::lock_guard lock(_mutex);
    // A decode that ends later then finds no one waiting here, but still keeps its clip.
    _waiting[voice].reset();
    Mix_HaltChannel(voice);
    if (_stream.Voice != voice) return;
    Mix_HaltMusic();
    _stream.Voice = -1;
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (!HasVoice(voice)) return;
    const std::lock_guard lock(_mutex);
    // A channel keeps its volume while idle, so a clip that starts after decoding already has the
    // right one.
    Mix_Volume(voice, MixerVolume(volume));
    if (_stream.Voice == voice) Mix_VolumeMusic(MixerVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) const {
    if (!HasVoice(voice)) return false;
    const std::lock_guard lock(_mutex);
    if (_stream.Voice == voice) return Mix_PlayingMusic() != 0;
    return _waiting[voice].has_value() || Mix_Playing(voice) != 0;
}

void SdlAudio::Unload(const std::string& clip) {
    const std::lock_guard lock(_mutex);
    for (std::optional<Waiting>& waiting : _waiting) {
        if (waiting && waiting->Clip == clip) waiting.reset();
    }
    // A running decode is not interrupted; Decode() sees the mark and frees its result.
    if (const auto decoding = _decoding.find(clip); decoding != _decoding.end()) decoding->second = false;
    _clips.erase(clip);
    if (_stream.Clip != clip) return;
    if (_stream.Voice >= 0) Mix_HaltMusic();
    // Resetting _stream assigns its members in order, Bytes ahead of Music, so the music is freed
    // first.
    _stream.Music.reset();
    _stream = {};
}

void SdlAudio::SetPaused(bool paused) {
    if (!_open) return;
    const std::lock_guard lock(_mutex);
    _paused = paused;
    // This reaches only what is playing now; Start() and PlayStream() check _paused for what
    // begins later.
    paused ? Mix_Pause(EveryVoice) : Mix_Resume(EveryVoice);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace vellmora
