#pragma once

#include "core/reactive/ConnectionCollector.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Component.h"

namespace vellmora {

class Particles;

/// Runs the jackpot down, and shows its shower of gold meanwhile.
class JackpotController final : public SceneSingleton<JackpotController> {
public:
    explicit JackpotController(Particles& shower) : ParticleSystem(shower) {}

    /// From now on any jackpot time starts a run, also what was left of it in the save.
    void Init();

private:
    Routine Run();

    Particles& ParticleSystem;
    ConnectionCollector _connections;
};

}  // namespace vellmora
