/*
 * Works out a channel's value at a given time: each change's elapsed share becomes a progress, and
 * the track applies the started changes in order, each on the result of those before.
 */
#include "platform/engine/animation/Clip.h"

#include "platform/base/Geometry.h"

namespace vellmora {

float Curve::At(float t) const {
    if (Form == Shape::Arrive) return Eased(Easing, t);
    // The returning shapes end at 0, so a finished one leaves nothing behind.
    if (t >= 1) return 0;
    const float lap = t * Cycles - std::floor(t * Cycles);
    const float angle = 2 * std::numbers::pi_v<float> * lap;
    switch (Form) {
        case Shape::Arc: return 4 * lap * (1 - lap);
        case Shape::Pulse: return (1 - std::cos(angle)) / 2;
        case Shape::Shake: return std::sin(angle) * (1 - t);
        default: return std::sin(angle);
    }
}

void Track::Add(const Change& change) {
    Changes.insert(std::ranges::upper_bound(Changes, change.Start, {}, &Change::Start), change);
}

float Track::ValueAt(float time, float rest) const {
    float value = rest;
    for (const Change& change : Changes) {
        if (change.Start > time) break;
        const float progress =
            change.Progress.At(change.Duration > 0 ? (time - change.Start) / change.Duration : 1);
        // From rest 10, a finished change to 20 and a relative 4 at half progress give 22.
        value = change.Relative ? value + change.Value * progress : std::lerp(value, change.Value, progress);
    }
    return value;
}

}  // namespace vellmora
