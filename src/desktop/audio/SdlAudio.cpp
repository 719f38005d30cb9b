#include "desktop/audio/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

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

/// The sound libraries print a page of complaints when they find no device, which is no failure of the game.
class MutedTerminal {
public:
    MutedTerminal() : _terminal(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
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
    _clips.clear();
    if (_open) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Play(int voice, const std::string& clip, float volume, bool loop) {
    if (!HasVoice(voice)) return;
    Stop(voice);
    SetVolume(voice, volume);
    if (Mix_Chunk* chunk = Load(clip)) Mix_PlayChannel(voice, chunk, loop ? LoopForever : 0);
}

void SdlAudio::Stop(int voice) {
    if (HasVoice(voice)) Mix_HaltChannel(voice);
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (!HasVoice(voice)) return;
    Mix_Volume(voice, std::clamp(Saturate<int>(std::round(volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME));
}

bool SdlAudio::IsPlaying(int voice) const {
    return HasVoice(voice) && Mix_Playing(voice) != 0;
}

void SdlAudio::Unload(const std::string& clip) {
    _clips.erase(clip);
}

void SdlAudio::SetPaused(bool paused) {
    if (_open) paused ? Mix_Pause(EveryVoice) : Mix_Resume(EveryVoice);
}

Mix_Chunk* SdlAudio::Load(const std::string& clip) {
    const auto [entry, firstUse] = _clips.try_emplace(clip, nullptr, Mix_FreeChunk);
    if (!firstUse) return entry->second.get();
    if (const auto bytes = _resources.Read(clip + ".ogg")) {
        entry->second.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
    }
    if (!entry->second) Log::Defect("Cannot load the sound " + clip);
    return entry->second.get();
}

}  // namespace vellmora
