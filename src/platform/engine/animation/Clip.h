#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/tweens/Ease.h"

namespace vellmora {

/// What a clip can change on a part. Each is one number; a sprite is an index into `ClipSet::Sprites`.
enum class Channel {
    X,
    Y,
    Rotation,
    ScaleX,
    ScaleY,
    Width,
    Height,
    Alpha,
    Red,
    Green,
    Blue,
    Fill,
    Shown,
    Picture
};

/// How a change progresses: to its value and staying there, or there and back again.
struct Curve {
    enum class Shape { Arrive, Arc, Pulse, Wave, Shake };

    Shape Form = Shape::Arrive;
    Ease Easing = Ease::InOutSine;
    float Cycles = 1;

    float At(float t) const;
};

struct Change {
    float Start = 0;
    float Duration = 0;
    float Value = 0;
    /// Adds to whatever else moves the channel, so that a hop can lie over a walk.
    bool Relative = false;
    Curve Progress;
};

struct Track {
    std::string Part;
    Channel Changed = Channel::X;
    /// By start time.
    std::vector<Change> Changes;

    /// Of two changes that start together, the one added later has the last word.
    void Add(const Change& change);
    float ValueAt(float time, float rest) const;
};

struct Clip {
    struct Sound {
        float Time = 0;
        std::string Name;
    };

    std::string Name;
    float Length = 0;
    bool Loops = false;
    std::vector<Track> Tracks;
    std::vector<Sound> Sounds;
};

/// One line of a puppet's description.
struct RigPart {
    int Depth = 0;
    /// A path hangs the part on one that is already there, such as a prop on a wing.
    std::string Name;
    std::string SpriteName;
    std::string RigName;
    bool Behind = false;
    std::vector<std::pair<Channel, float>> Rest;
};

struct Transition {
    enum class When { Trigger, Equals, Finished };

    /// Empty for any state.
    std::string From;
    std::string To;
    When Condition = When::Finished;
    int Parameter = 0;
    int Value = 0;
};

/// A clip file with everything it includes. docs/CLIPS.md describes the format.
struct ClipSet {
    std::string Name;
    std::map<std::string, std::vector<RigPart>> Rigs;
    std::vector<Clip> Clips;
    std::vector<std::string> Sprites;
    std::string StartState;
    std::vector<Transition> Transitions;
};

}  // namespace vellmora
