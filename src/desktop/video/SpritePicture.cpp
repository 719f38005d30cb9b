/*
 * Cuts one sprite out of its atlas page and puts it back at its place in a picture of the
 * untrimmed size.
 */
#include "desktop/video/SpritePicture.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace vellmora {

Surface LoadWholePicture(const std::string& artFolder, const std::string& atlas, const std::string& id) {
    // A file that cannot be opened reads as empty input, which makes parse throw.
    const auto document = nlohmann::json::parse(std::ifstream(artFolder + atlas + ".json"));
    const auto& sprite = document.at("sprites").at(id);
    const auto [x, y, width, height] = sprite.at("rect").get<std::array<int, 4>>();
    // Without a trim the borders are 0. A 10 by 20 rect with trim 1, 2, 3, 4 gives a 14 by 26
    // picture with the sprite at (1, 2).
    const auto [left, top, right, bottom] = sprite.value("trim", std::array<int, 4>{});
    const std::string file = document.at("pages").at(sprite.at("page").get<std::size_t>()).at("file");
    const Surface page = LoadRgba(artFolder + file);
    // A new surface is clear.
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, left + width + right, top + height + bottom, 32,
                                                   SDL_PIXELFORMAT_RGBA32));
    if (!page || !picture) return nullptr;
    SDL_Rect from{x, y, width, height};
    SDL_Rect to{left, top, width, height};
    // Copies colour and alpha as they are; blending onto the clear surface would alter
    // half-transparent pixels.
    SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(page.get(), &from, picture.get(), &to) != 0) return nullptr;
    return picture;
}

}  // namespace vellmora
