#pragma once

#include <string>
#include <vector>

#include "platform/engine/widgets/Graphic.h"

namespace vellmora {

struct Sprite;

struct ParticleStyle {
    struct Range {
        float Low = 0;
        float High = 0;
    };

    /// All of one atlas page.
    std::vector<std::string> Sprites;
    /// Thrown at once whenever the object is switched on.
    int Burst = 0;
    float PerSecond = 0;
    Range Lifetime{1, 1};
    Range Speed;
    /// Degrees counter-clockwise from the right.
    Range Direction{0, 360};
    /// Degrees a second.
    Range Spin;
    Range Scale{1, 1};
    /// Units a second squared, downwards.
    float Gravity = 0;
};

/// Throws sprites from random points of its object's rectangle. Switching the object off clears them.
class Particles final : public Graphic {
public:
    explicit Particles(ParticleStyle style);

    /// When cleared, what is in the air lives out its time.
    bool Emitting = true;

    void Emit(int count);
    void Draw(Painter& painter, const Rect& area) override;

private:
    struct Particle {
        const Sprite* Picture = nullptr;
        Vec2 Position;
        Vec2 Velocity;
        float Rotation = 0;
        float Spin = 0;
        float Scale = 1;
        float TimeLeft = 0;
    };

    void OnEnable() override { Emit(_style.Burst); }
    void OnDisable() override { _particles.clear(); }
    void Animate() override;

    ParticleStyle _style;
    std::vector<const Sprite*> _sprites;
    std::vector<Particle> _particles;
    float _owed = 0;
};

}  // namespace vellmora
