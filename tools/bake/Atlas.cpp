/*
 * Turns a folder of sprites into packed page images and a JSON file that tells where each sprite
 * lies. Sprites are drawn, cropped to the part worth keeping, packed, and then described. Sprites,
 * trims and places share one index throughout, so none of these lists may be reordered on its own.
 */
#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "Packer.h"
#include "Sprite.h"
#include "Trim.h"

namespace vellmora {

// Adding 0.0 turns a negative zero, as from -box.X with X = 0, into a plain one.
double Rounded(double value) {
    return std::round(value * 1e4) / 1e4 + 0.0;
}

void BakeAtlas(const Path& atlasFolder, const Path& sharedFolder, const Path& outFolder) {
    const std::vector<Sprite> sprites = DrawSprites(atlasFolder, sharedFolder);
    // Only the drawn quad shrinks to what is kept; the sprite's size, pivot and slice stay as they were.
    std::vector<Trim> trims;
    std::vector<Bitmap> kept;
    trims.reserve(sprites.size());
    kept.reserve(sprites.size());
    for (const Sprite& sprite : sprites) {
        trims.push_back(TrimOf(sprite.Pixels));
        kept.push_back(sprite.Pixels.Cropped(trims.back().Kept));
    }
    std::vector<const Bitmap*> pictures;
    pictures.reserve(kept.size());
    // Pack gets pointers into `kept`, so that list must not change from here on.
    for (const Bitmap& picture : kept) pictures.push_back(&picture);
    const Packing packing = Pack(pictures);

    // Canonical first, so that a path like "." still yields the folder's name.
    const std::string name = canonical(atlasFolder).filename();
    const auto pageFile = [&](size_t page) { return fmt::format("{}.{}.png", name, page); };
    create_directories(outFolder);
    // Removes pages left by an earlier, larger bake, up to the first number that has no file.
    for (size_t stale = packing.Pages.size(); remove(outFolder / pageFile(stale));) ++stale;

    using Json = nlohmann::ordered_json;
    Json atlas{{"pages", Json::array()}, {"sprites", Json::object()}};
    for (size_t i = 0; i < packing.Pages.size(); ++i) {
        const Bitmap& page = packing.Pages[i];
        page.SavePng(outFolder / pageFile(i));
        atlas["pages"].push_back({{"file", pageFile(i)}, {"width", page.Width()}, {"height", page.Height()}});
    }
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& [page, rect] = packing.Places[i];
        const Box& box = sprites[i].Bounds;
        const auto& [keptPart, solid] = trims[i];
        const Bitmap& whole = sprites[i].Pixels;
        // The trim is left, top, right, bottom: 20 wide with 10 kept from 3 leaves 7 on the right.
        // The pivot counts from the bottom: Y = -30 with height 40 gives 0.25.
        Json& entry = atlas["sprites"][sprites[i].Id] = {
            {"page", page},
            {"rect", {rect.X, rect.Y, rect.Width, rect.Height}},
            {"trim",
             {keptPart.X, keptPart.Y, whole.Width() - keptPart.X - keptPart.Width,
              whole.Height() - keptPart.Y - keptPart.Height}},
            {"size", {Rounded(box.Width), Rounded(box.Height)}},
            {"pivot", {Rounded(-box.X / box.Width), Rounded(1 + box.Y / box.Height)}},
            {"slice", sprites[i].Slice}};
        // Moves the solid part from the sprite's pixels to the page's: a rect at 100, solid at 8
        // and kept from 3 give 105.
        if (solid.Width > 0) {
            entry["solid"] = {rect.X + solid.X - keptPart.X, rect.Y + solid.Y - keptPart.Y, solid.Width,
                              solid.Height};
        }
    }
    WriteFile(outFolder / (name + ".json"), atlas.dump());
}

}  // namespace vellmora
