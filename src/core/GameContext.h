#pragma once

#include "core/reactive/Cell.h"
#include "core/reactive/Stream.h"
#include "platform/base/DateTime.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class SoundHandler;
struct SpriteAtlas;
class SpriteHandler;
class Tint;

/// The root of the main scene: it starts the run, drives each frame and answers the app's notices.
class GameContext final : public SceneSingleton<GameContext> {
public:
    struct Widgets {
        vellmora::Tint& Tint;
        /// The main screen, which a choice event switches off.
        std::vector<Object*> Canvases;
    };

    explicit GameContext(Widgets widgets);
    ~GameContext() override;

    const SpriteAtlas& IconsAtlas;
    const SpriteAtlas& MoneyAtlas;
    const SpriteAtlas& SafeAtlas;
    const SpriteAtlas& MoneyRainAtlas;
    const SpriteAtlas& MainInfoListAtlas;
    vellmora::Tint& Tint;
    std::unique_ptr<SpriteHandler> ImageHandler;
    std::unique_ptr<SoundHandler> MusicHandler;

    /// Every `Gd::timerTick` seconds.
    EmptyStream TickStream;
    /// The last answer of the time servers; `Min` when there was none, or when somebody waits for the next.
    DateTime CurrTime;
    /// Whether the games service signed the player in.
    Cell<bool> SocialAuth;

    /// Writes every saved value that has changed, and restarts the autosave's count.
    void SaveAllData();
    /// Makes what this frame saves the last good copy, and restarts the count to the next one.
    void KeepGoodCopy();
    /// Switches the network-time loop, the income and the tick stream, which a choice event keeps going
    /// itself. The state's tick, taps and the back key go on either way, as do the app's notices.
    static void Enable(bool state);
    void SetActiveAllCanvases(bool state) const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

    Routine GetCurrentTime();
    void TimeCallback(DateTime time);

    std::vector<Object*> _canvases;
    RoutineHandle _timeCoro;
    bool _waitTimeAnswer = false;
    bool _enabled = true;
    bool _firstLoad = true;
    float _tickSecond = 0;
    float _sinceGoodCopy = 0;
};

}  // namespace vellmora
