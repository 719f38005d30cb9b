#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "Commands.h"
#include "Packer.h"
#include "Sprite.h"

namespace vellmora {

double Rounded(double value) {
    return std::round(value * 1e4) / 1e4 + 0.0;
}

void BakeAtlas(const Path& atlasFolder, const Path& sharedFolder, const Path& outFolder) {
    const std::vector<Sprite> sprites = DrawSprites(atlasFolder, sharedFolder);
    std::vector<const Bitmap*> pictures;
    pictures.reserve(sprites.size());
    for (const Sprite& sprite : sprites) pictures.push_back(&sprite.Pixels);
    const Packing packing = Pack(pictures);

    const std::string name = canonical(atlasFolder).filename();
    const auto pageFile = [&](size_t page) { return fmt::format("{}.{}.png", name, page); };
    create_directories(outFolder);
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
        atlas["sprites"][sprites[i].Id] = {
            {"page", page},
            {"rect", {rect.X, rect.Y, rect.Width, rect.Height}},
            {"size", {Rounded(box.Width), Rounded(box.Height)}},
            {"pivot", {Rounded(-box.X / box.Width), Rounded(1 + box.Y / box.Height)}},
            {"slice", sprites[i].Slice}};
    }
    WriteFile(outFolder / (name + ".json"), atlas.dump());
}

}  // namespace vellmora
