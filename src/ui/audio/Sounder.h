#pragma once

#include <array>
#include <string>

#include "platform/base/ProcessStatic.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

/// Plays the game's sounds by name, five at a time; a sixth is dropped. Outside the main scene every call
/// does nothing.
class Sounder final : public SceneSingleton<Sounder> {
public:
    static constexpr int SourcesCount = 5;
    static constexpr const char* MainTheme = "main_theme";
    static constexpr float MusicVolume = 0.6f;

    /// Silent while sound is off. Without the focus only a loop starts, to be heard when the focus is back.
    static void Play(const std::string& name, float volume = 1, bool loop = false);
    static void PlayButtonSound() { Play("button_click"); }
    /// Whether the sound was playing.
    static bool Stop(const std::string& name);

    /// Each sound keeps its own volume through these two.
    static void TurnOn(bool isOn);
    static void ApplicationFocus(bool hasFocus);
    static void SetVolumeToSource(const std::string& name, float volume);

private:
    struct Source {
        std::string Clip;
        float Volume = 1;
    };

    void OnDestroy() override;
    static float Master() { return *_on && *_focus ? 1 : 0; }
    static void ApplyVolumes();

    static inline ProcessStatic<bool> _on{true};
    static inline ProcessStatic<bool> _focus{true};
    std::array<Source, SourcesCount> _sources;
};

}  // namespace vellmora
