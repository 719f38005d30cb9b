/*
 * Plays named sounds on a fixed number of device voices. `_sources` remembers each voice's clip
 * and its own volume, which is multiplied by `Master()` whenever it goes to the device. Switching
 * sound on or off and changes of focus therefore only need `ApplyVolumes`.
 */
#include "ui/audio/Sounder.h"

#include "core/Context.h"
#include "core/GameContext.h"
#include "platform/device/Audio.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "services/analytics/Loco.h"
#include "ui/audio/SoundHandler.h"

namespace vellmora {

void Sounder::Play(const std::string& name, float volume, bool loop) {
    if (Instance == nullptr) return;
    if (!*_focus) {
        TheLoco().DevEvents("AudioPlayBackground");
        // A short sound is dropped without focus, but a loop still starts, since it can be playing
        // when focus returns.
        if (!loop) return;
    }
    const std::string* clip = GameContext::Instance->MusicHandler->GetClip(name);
    if (clip == nullptr) return Engine::Current().Library().ReportMissing("sound " + name);
    // Takes the first idle voice; when all are busy, the sound is not played.
    for (int voice = 0; voice < SourcesCount; ++voice) {
        if (Device().Audio.IsPlaying(voice)) continue;
        Instance->_sources[voice] = {name, volume};
        Device().Audio.Play(voice, *clip, volume * Master(), loop);
        return;
    }
}

bool Sounder::Stop(const std::string& name) {
    for (int voice = 0; Instance != nullptr && voice < SourcesCount; ++voice) {
        // A source keeps its name after the sound has ended, so the voice must be playing too.
        // Only the first match is stopped.
        if (Instance->_sources[voice].Clip != name || !Device().Audio.IsPlaying(voice)) continue;
        Device().Audio.Stop(voice);
        return true;
    }
    return false;
}

void Sounder::TurnOn(bool isOn) {
    _on = isOn;
    ApplyVolumes();
}

void Sounder::ApplicationFocus(bool hasFocus) {
    _focus = hasFocus;
    ApplyVolumes();
}

void Sounder::SetVolumeToSource(const std::string& name, float volume) {
    if (Instance == nullptr) return;
    for (Source& source : Instance->_sources) {
        if (source.Clip == name) source.Volume = volume;
    }
    ApplyVolumes();
}

void Sounder::ApplyVolumes() {
    for (int voice = 0; Instance != nullptr && voice < SourcesCount; ++voice) {
        // The stored volume stays free of the master, so 0.5 is 0.5 again after a master of 0
        // returns to 1.
        Device().Audio.SetVolume(voice, Instance->_sources[voice].Volume * Master());
    }
}

void Sounder::OnDestroy() {
    for (int voice = 0; voice < SourcesCount; ++voice) Device().Audio.Stop(voice);
}

}  // namespace vellmora
