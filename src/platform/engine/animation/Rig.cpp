/*
 * Turns a rig's flat list of lines into a tree of objects, and gives access to the numbers of an
 * object that can be animated. BuildRig finds a line's parent by its depth, AddPart creates and
 * sets up the object, and a line may pull in another rig of the same file by recursion. Resting
 * values are written through ChannelOf.
 */
#include "platform/engine/animation/Rig.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/widgets/Image.h"

namespace vellmora {

namespace {

Object& AddPart(Object& parent, const RigPart& line) {
    const auto slash = line.Name.rfind('/');
    Object* host = slash == std::string::npos ? &parent : parent.Find(line.Name.substr(0, slash));
    if (host == nullptr) Engine::Current().Library().ReportMissing("part to hang " + line.Name + " on");
    // For "a/b/c" the host is looked up as "a/b" and the child is named "c". Without a slash, npos
    // + 1 wraps to 0 and the whole name is kept.
    Object& part = (host != nullptr ? *host : parent).AddChild(line.Name.substr(slash + 1));
    if (line.Behind) part.SetAsFirstSibling();
    if (!line.SpriteName.empty()) part.Add<Image>(line.SpriteName).Stretches = true;
    // Comes after the image is added, since ChannelOf finds a fill only on a part that has one.
    for (const auto& [channel, value] : line.Rest) {
        if (channel == Channel::Shown) part.SetActive(value != 0);
        if (float* number = ChannelOf(part, channel)) *number = value;
    }
    return part;
}

}  // namespace

void BuildRig(Object& parent, const std::string& clipFile, const std::string& rig) {
    Assets& library = Engine::Current().Library();
    const auto& rigs = library.Clips(clipFile).Rigs;
    const auto found = rigs.find(rig);
    if (found == rigs.end()) return library.ReportMissing("rig " + rig + " in " + clipFile);

    // Depths 1, 2, 2, 1 give a part, two children of it, then its sibling. The entry at 0 stays at
    // the bottom only while line depths are above 0.
    std::vector<std::pair<int, Object*>> open{{0, &parent}};
    for (const RigPart& line : found->second) {
        while (open.back().first >= line.Depth) open.pop_back();
        Object& part = AddPart(*open.back().second, line);
        if (!line.RigName.empty()) BuildRig(part, clipFile, line.RigName);
        open.emplace_back(line.Depth, &part);
    }
}

float* ChannelOf(Object& part, Channel channel) {
    Graphic* graphic = part.Drawn();
    switch (channel) {
        case Channel::X: return &part.Position.X;
        case Channel::Y: return &part.Position.Y;
        case Channel::Rotation: return &part.Rotation;
        case Channel::ScaleX: return &part.Scale.X;
        case Channel::ScaleY: return &part.Scale.Y;
        case Channel::Width: return &part.Size.X;
        case Channel::Height: return &part.Size.Y;
        case Channel::Alpha: return &part.Alpha;
        case Channel::Red: return graphic != nullptr ? &graphic->Tint.R : nullptr;
        case Channel::Green: return graphic != nullptr ? &graphic->Tint.G : nullptr;
        case Channel::Blue: return graphic != nullptr ? &graphic->Tint.B : nullptr;
        case Channel::Fill: return part.Get<Image>() != nullptr ? &part.Get<Image>()->FillAmount : nullptr;
        default: return nullptr;
    }
}

}  // namespace vellmora
