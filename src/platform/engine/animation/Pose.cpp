/*
 * Binds a clip's tracks to the objects they name, then writes the tracks' values at a given time
 * into those objects. The constructor finds the parts and sprites and Add reads the resting
 * values, so Show and Clear only walk the ties through Apply. A part or channel that cannot be
 * found is reported and left out, and the other tracks still play.
 */
#include "platform/engine/animation/Pose.h"

#include "platform/base/Numbers.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Rig.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

// Stands for the resting sprite in a picture tie's Rest; indices into _sprites start at 0, so none
// equals it.
constexpr float OwnSprite = -1;

}  // namespace

Pose::Pose(const Clip& clip, const ClipSet& set, Object& root, const Object* stage)
    : _clip(&clip), _sprites(set.Sprites.size()) {
    for (const Track& track : clip.Tracks) {
        Object* part = track.Part == "." ? &root : root.Find(track.Part);
        if (part == nullptr && stage != nullptr) part = stage->Find(track.Part);
        if (part == nullptr) {
            Engine::Current().Library().ReportMissing("part " + track.Part + " of clip " + clip.Name +
                                                      " in " + set.Name);
            continue;
        }
        Add(track, *part);
        if (track.Changed != Channel::Picture) continue;
        for (const Change& change : track.Changes) {
            const auto index = Saturate<std::size_t>(change.Value);
            // Only sprites that a picture track names are looked up; the other entries stay null.
            _sprites[index] = FindSprite(set.Sprites[index]);
        }
    }
}

void Pose::Add(const Track& track, Object& part) {
    // Two paths may name one part, and their changes must then add up.
    for (Tie& tie : _ties) {
        if (tie.Part != &part || tie.Moves.Changed != track.Changed) continue;
        for (const Change& change : track.Changes) tie.Moves.Add(change);
        return;
    }

    // The track is copied, so changes merged into the tie later leave the clip as it was.
    Tie tie{.Moves = track, .Part = &part, .Number = ChannelOf(part, track.Changed)};
    if (tie.Number != nullptr) {
        tie.Rest = *tie.Number;
    } else if (track.Changed == Channel::Shown) {
        tie.Rest = part.IsActive() ? 1 : 0;
    } else if (track.Changed == Channel::Picture) {
        tie.Picture = part.Get<Image>() != nullptr ? part.Get<Image>() : &part.Add<Image>();
        tie.RestSprite = tie.Picture->Picture;
        tie.Rest = OwnSprite;
    } else {
        return Engine::Current().Library().ReportMissing("picture to colour or fill on " + track.Part +
                                                         " in " + _clip->Name);
    }
    _ties.push_back(std::move(tie));
}

void Pose::Apply(const Tie& tie, float value) const {
    if (tie.Number != nullptr) {
        *tie.Number = value;
    } else if (tie.Picture != nullptr) {
        // A value of 2 shows _sprites[2], while -1 brings back the sprite found when the tie was
        // made.
        tie.Picture->Picture = value == OwnSprite ? tie.RestSprite : _sprites[Saturate<std::size_t>(value)];
    } else {
        tie.Part->SetActive(value != 0);
    }
}

void Pose::Show(float time) const {
    for (const Tie& tie : _ties) Apply(tie, tie.Moves.ValueAt(time, tie.Rest));
}

void Pose::Clear() const {
    for (const Tie& tie : _ties) Apply(tie, tie.Rest);
}

}  // namespace vellmora
