/*
 * Keeps a list of flying sprites in the owner's local space. `Emit` adds them with values picked
 * at random from the style, `Animate` pays out the steady rate, moves them and drops the expired,
 * and `Draw` paints what is left. Switching on throws the burst through the same `Emit`.
 */
#include "platform/engine/widgets/Particles.h"

#include "platform/base/Numbers.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/draw/Painter.h"
#include "platform/engine/draw/Sprite.h"

namespace vellmora {

namespace {

constexpr float FadeOutSeconds = 0.3f;

float Pick(ParticleStyle::Range range) {
    return Random().Range(range.Low, range.High);
}

}  // namespace

// Names that find no sprite are left out, so `_sprites` may be shorter than the style's list, or
// empty.
Particles::Particles(ParticleStyle style) : _style(std::move(style)) {
    for (const std::string& name : _style.Sprites) {
        if (const Sprite* sprite = FindSprite(name)) _sprites.push_back(sprite);
    }
}

void Particles::Emit(int count) {
    // Besides having nothing to show, an empty list would make the modulo below divide by zero.
    if (_sprites.empty()) return;
    const Rect area = Owner().LocalRect();
    for (int i = 0; i < count; ++i) {
        // The x axis of a turned, unscaled frame is a unit vector, so the speed alone sets the
        // velocity's length.
        _particles.push_back({
            .Picture = _sprites[Random().NextBits() % _sprites.size()],
            .Position = area.Min + area.Size() * Vec2{Random().Value(), Random().Value()},
            .Velocity = Affine::Of({}, Pick(_style.Direction), {1, 1}).AxisX * Pick(_style.Speed),
            .Spin = Pick(_style.Spin),
            .Scale = Pick(_style.Scale),
            .TimeLeft = Pick(_style.Lifetime),
        });
    }
}

void Particles::Animate() {
    const float deltaTime = Time::DeltaTime();
    if (Emitting) _owed += _style.PerSecond * deltaTime;
    Emit(Saturate<int>(_owed));
    // Carries the fraction over: 30 a second over 0.05 s owes 1.5, and the 0.5 left counts towards
    // the next frame. Without it a low rate would throw nothing.
    _owed -= std::floor(_owed);

    for (Particle& particle : _particles) {
        // Velocity changes before position, and particles emitted just above already take this
        // step.
        particle.Velocity.Y -= _style.Gravity * deltaTime;
        particle.Position += particle.Velocity * deltaTime;
        particle.Rotation += particle.Spin * deltaTime;
        particle.TimeLeft -= deltaTime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.TimeLeft <= 0; });
}

void Particles::Draw(Painter& painter, const Rect& /*area*/) {
    if (_particles.empty()) return;
    Rect bounds{_particles[0].Position, _particles[0].Position};
    for (const Particle& particle : _particles) {
        // Width plus height is at least the diagonal, so it covers the sprite at any rotation
        // about a pivot inside it.
        const float reach = (particle.Picture->Size.X + particle.Picture->Size.Y) * particle.Scale;
        bounds = bounds.Union(Rect{particle.Position, particle.Position}.Grown(reach));
    }
    const TexturePage* page = nullptr;
    for (const Particle& particle : _particles) {
        // `page` starts as null, so the first particle opens its page; after that `Begin` is
        // called only where the page changes.
        const bool turnsPage = std::exchange(page, particle.Picture->Page) != particle.Picture->Page;
        if (turnsPage && !painter.Begin(*page, Material::Plain, bounds)) return;
        const Affine placement =
            Affine::Of(particle.Position, particle.Rotation, {particle.Scale, particle.Scale});
        // Full alpha until 0.3 s remain, then linear: at 0.15 s it is half. A shorter lifetime
        // starts out partly faded.
        painter.SetInk({Tint.WithAlpha(Tint.A * std::min(1.0f, particle.TimeLeft / FadeOutSeconds))});
        painter.Picture(*particle.Picture, particle.Picture->NaturalRect(), particle.Picture->Uv, &placement);
    }
}

}  // namespace vellmora
