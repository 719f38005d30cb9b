#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace vellmora {

struct ClipSet;
class Font;
class Resources;
struct SpriteAtlas;

/// The baked files, each read on first use and kept.
class Assets {
public:
    explicit Assets(const Resources& resources);
    ~Assets();

    const SpriteAtlas* Atlas(std::string_view name);
    const Font& Glyphs();
    /// "a/b" is the file clips/a/b.clip. One that is missing or malformed is a defect, and holds nothing.
    const ClipSet& Clips(const std::string& name);

    /// A missing asset is harmless to the player, so it is logged only once.
    void ReportMissing(const std::string& what);

    /// Asks for the atlas pages that are no longer on screen to be freed after the next frame is drawn.
    void ReleaseUnused() { _releaseRequested = true; }
    bool TakeReleaseRequest() { return std::exchange(_releaseRequested, false); }

private:
    const Resources& _resources;
    std::map<std::string, std::unique_ptr<SpriteAtlas>, std::less<>> _atlases;
    std::map<std::string, std::unique_ptr<ClipSet>> _clips;
    std::unique_ptr<Font> _font;
    std::set<std::string> _reported;
    bool _releaseRequested = false;
};

}  // namespace vellmora
