/*
 * Turns baked JSON and clip files into the atlases, glyphs and clips that the engine draws with.
 * The first request for a name reads its file through `Resources`; the entry is stored before the
 * parsing, so a failed read is remembered and not repeated. Sprites are looked up by "atlas/id" in
 * the library of the current engine, which reports a miss and gives null.
 */
#include "platform/engine/Assets.h"

#include <nlohmann/json.hpp>

#include "platform/base/Guarded.h"
#include "platform/base/Log.h"
#include "platform/device/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/ClipReader.h"
#include "platform/engine/draw/Sprite.h"
#include "platform/engine/text/Font.h"

namespace vellmora {

namespace {

using Json = nlohmann::json;

Vec2 ReadPair(const Json& numbers, std::size_t first = 0) {
    return {numbers.at(first), numbers.at(first + 1)};
}

TexturePage ReadPage(const Json& page, const std::string& folder) {
    return {folder + page.at("file").get<std::string>(), page.at("width"), page.at("height")};
}

using PixelRect = std::array<float, 4>;

/// Left, top, width and height in pixels from the page's top left.
Rect PageUv(const PixelRect& pixels, const TexturePage& page) {
    const Vec2 perPixel{1.0f / static_cast<float>(page.Width), 1.0f / static_cast<float>(page.Height)};
    const Vec2 corner = Vec2{pixels[0], pixels[1]} * perPixel;
    const Vec2 size = Vec2{pixels[2], pixels[3]} * perPixel;
    // Pixels count down from the top, so the first corner takes the lower edge, which has the
    // larger V. On a page of 100 by 200, the pixels 10, 20, 30, 40 give the corners (0.1, 0.3) and
    // (0.4, 0.1).
    return {{corner.X, corner.Y + size.Y}, {corner.X + size.X, corner.Y}};
}

Rect ReadUv(const Json& pixels, const TexturePage& page) {
    return PageUv(pixels.get<PixelRect>(), page);
}

/// The baked pixels grown by the clear borders that were cut off: left, top, right, bottom.
PixelRect Untrimmed(PixelRect baked, const std::array<float, 4>& trim) {
    // Baked 10, 20, 30, 40 with a trim of 1, 2, 3, 4 becomes 9, 18, 34, 46: the corner moves by
    // left and top, the size grows by both sides.
    return {baked[0] - trim[0], baked[1] - trim[1], baked[2] + trim[0] + trim[2],
            baked[3] + trim[1] + trim[3]};
}

/// A filtered sample half a pixel inside the opaque pixels may reach the pixel beyond them, unless that is a
/// copy of the picture's edge.
PixelRect Sampled(PixelRect solid, const PixelRect& baked) {
    constexpr float Half = 0.5f;
    // Baked 10, 10, 20, 20 with solid 10, 14, 20, 16 touches the edge on three sides, so only the
    // top moves in: 10, 14.5, 20, 15.5.
    const float left = solid[0] > baked[0] ? Half : 0;
    const float top = solid[1] > baked[1] ? Half : 0;
    const float right = solid[0] + solid[2] < baked[0] + baked[2] ? Half : 0;
    const float bottom = solid[1] + solid[3] < baked[1] + baked[3] ? Half : 0;
    return {solid[0] + left, solid[1] + top, solid[2] - left - right, solid[3] - top - bottom};
}

void ReadAtlas(const Json& document, SpriteAtlas& atlas) {
    // All pages are added before the first sprite, because each sprite is given the address of its
    // page; `Pages` must not change after that.
    for (const Json& page : document.at("pages")) atlas.Pages.push_back(ReadPage(page, "art/"));
    for (const auto& [id, entry] : document.at("sprites").items()) {
        const TexturePage& page = atlas.Pages.at(entry.at("page"));
        const auto slice = entry.value("slice", std::array<float, 4>{});
        const auto baked = entry.at("rect").get<PixelRect>();
        Sprite& sprite =
            atlas.Sprites[id] = {atlas.Name + "/" + id,
                                 &page,
                                 PageUv(Untrimmed(baked, entry.value("trim", PixelRect{})), page),
                                 ReadPair(entry.at("size")),
                                 ReadPair(entry.at("pivot")),
                                 {slice[0], slice[1], slice[2], slice[3]},
                                 PageUv(baked, page)};
        if (const auto solid = entry.find("solid"); solid != entry.end()) {
            const PixelRect sampled = Sampled(solid->get<PixelRect>(), baked);
            // A solid area one pixel wide that is inset on both sides shrinks to nothing, and then
            // `Opaque` is left unset.
            if (sampled[2] > 0 && sampled[3] > 0) sprite.Opaque = PageUv(sampled, page);
        }
    }
}

void ReadFont(const Json& document, Font& font) {
    font.Page = ReadPage(document, "font/");
    font.Spread = document.at("spread");
    font.CapHeight = document.at("capHeight");
    for (const auto& [code, entry] : document.at("glyphs").items()) {
        const Json& plane = entry.at("plane");
        // The key is the code point in decimal, so "65" is the letter A. The plane's four numbers
        // are two corners, not a corner and a size.
        font.Add(static_cast<char32_t>(std::stoul(code)), {entry.at("advance"),
                                                           ReadUv(entry.at("rect"), font.Page),
                                                           {ReadPair(plane), ReadPair(plane, 2)}});
    }
}

}  // namespace

Assets::Assets(const Resources& resources) : _resources(resources) {}

// Defined here because the header only declares the types that its `unique_ptr` members delete.
Assets::~Assets() = default;

const SpriteAtlas* Assets::Atlas(std::string_view name) {
    if (const auto known = _atlases.find(name); known != _atlases.end()) return known->second.get();
    // The entry starts as null and stays so when the file is missing, so the next call finds it
    // above and does not read again.
    auto& atlas = _atlases[std::string(name)];
    if (const auto text = _resources.Read("art/" + std::string(name) + ".json")) {
        atlas = std::make_unique<SpriteAtlas>();
        atlas->Name = name;
        Guarded([&] { ReadAtlas(Json::parse(*text), *atlas); });
    }
    return atlas.get();
}

const Font& Assets::Glyphs() {
    if (!_font) {
        _font = std::make_unique<Font>();
        // `value()` throws when the file is missing, which puts that case on the same path as
        // malformed JSON: the font stays as it is, empty, and is not read again.
        Guarded([this] { ReadFont(Json::parse(_resources.Read("font/font.json").value()), *_font); });
    }
    return *_font;
}

const ClipSet& Assets::Clips(const std::string& name) {
    auto& clips = _clips[name];
    if (!clips) {
        clips = std::make_unique<ClipSet>();
        Guarded([&] {
            *clips = ReadClips(
                name, [this](const std::string& file) { return _resources.Read("clips/" + file + ".clip"); });
        });
    }
    return *clips;
}

void Assets::ReportMissing(const std::string& what) {
    if (_reported.insert(what).second) Log::Defect("Missing " + what);
}

const Sprite* SpriteAtlas::GetSprite(std::string_view id) const {
    if (const auto found = Sprites.find(id); found != Sprites.end()) return &found->second;
    Engine::Current().Library().ReportMissing("sprite " + Name + "/" + std::string(id));
    return nullptr;
}

const Sprite* FindSprite(std::string_view name) {
    Assets& library = Engine::Current().Library();
    // Without a slash the whole name serves as both atlas and id, since `npos + 1` wraps to 0:
    // "tree" looks for the sprite "tree" in the atlas "tree".
    const auto slash = name.find('/');
    if (const SpriteAtlas* atlas = library.Atlas(name.substr(0, slash)))
        return atlas->GetSprite(name.substr(slash + 1));
    library.ReportMissing("sprite " + std::string(name));
    return nullptr;
}

const SpriteAtlas* LoadAtlas(std::string_view path) {
    // Only the part after the last slash counts, so "a/b/city" and "city" give the same atlas.
    return Engine::Current().Library().Atlas(path.substr(path.rfind('/') + 1));
}

}  // namespace vellmora
