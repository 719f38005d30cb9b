/*
 * Counts the jackpot time down in steps and keeps the multiplier, sound and shower going
 * meanwhile. Nobody calls `Run` directly: `Init` watches the time and launches it when that rises
 * above zero. The steps of `Run` come back to the same watcher, which ends the shower before the
 * jackpot.
 */
#include "economy/boosters/JackpotController.h"

#include "core/Context.h"
#include "core/data/Data.h"
#include "core/routines/Coroutines.h"
#include "economy/logic/Logic.h"
#include "economy/states/GameState.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/widgets/Particles.h"
#include "ui/audio/Sounder.h"

namespace vellmora {

namespace {

constexpr double StepSeconds = 0.2;
/// The shower stops this early, so that the last coins have fallen when the jackpot ends.
constexpr double FallSeconds = 1;
constexpr const char* IdleSound = "booster_jackpot_idle";

}  // namespace

void JackpotController::Init() {
    Owner().SetActive(false);
    _connections += TheData().JackpotTime.BindHistoryc([this](double old, double now) {
        ParticleSystem.Emitting = now > FallSeconds;
        // Only the crossing from zero starts a run. Time added to a running jackpot is used up by
        // the loop already there; a second one would count down twice as fast.
        if (now > 0 && old <= 0) TheCoroutines().Execute(Run());
    });
}

Routine JackpotController::Run() {
    DbValue<double>& time = TheData().JackpotTime;
    Owner().SetActive(true);
    Sounder::Play(IdleSound, 1, true);
    const ActionDisposable multiplier = TheData().X20Mult.Affect();
    while (time.Value() > 0) {
        co_await WaitSeconds(StepSeconds);
        time.Add(-StepSeconds);
    }
    // The last step can overshoot, as from 0.1 to -0.1.
    time.SetValue(0);
    time.ForceSetSave();
    Context::Current().Logic.SetStopBoosterX3();
    GameState::ArmRateUs();
    Sounder::Stop(IdleSound);
    multiplier.Dispose();
    Owner().SetActive(false);
}

}  // namespace vellmora
