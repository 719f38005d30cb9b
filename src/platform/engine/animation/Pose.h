#pragma once

#include <vector>

#include "platform/engine/animation/Clip.h"

namespace vellmora {

class Image;
class Object;
struct Sprite;

/// A clip tied to the parts that it moves. The parts must last as long as it does, and be at rest when it is
/// made.
class Pose {
public:
    /// A part that is not below the root is looked for on the stage, if there is one.
    Pose(const Clip& clip, const ClipSet& set, Object& root, const Object* stage = nullptr);

    const Clip& Source() const { return *_clip; }

    void Show(float time) const;
    /// Puts everything that the clip moves back to rest.
    void Clear() const;

private:
    struct Tie {
        Track Moves;
        Object* Part = nullptr;
        float* Number = nullptr;
        Image* Picture = nullptr;
        const Sprite* RestSprite = nullptr;
        float Rest = 0;
    };

    void Add(const Track& track, Object& part);
    void Apply(const Tie& tie, float value) const;

    const Clip* _clip;
    std::vector<const Sprite*> _sprites;
    std::vector<Tie> _ties;
};

}  // namespace vellmora
