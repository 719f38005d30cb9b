/*
 * Keeps one texture per page file, loaded on the first Bind and stamped with the number of the
 * current frame. BeginFrame moves that number on, so ReleaseUnused, called after drawing, can tell
 * the pages of the last frame from the older ones and delete those.
 */
#include "desktop/video/PageTextures.h"

#include "desktop/video/Surface.h"
#include "platform/base/Log.h"
#include "platform/device/DrawList.h"

namespace vellmora {
namespace {

// Steps four bytes at a time over pitch times height, so the image must be RGBA32 without gaps
// between rows. Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
void Premultiply(SDL_Surface& image) {
    auto* pixel = static_cast<std::uint8_t*>(image.pixels);
    for (const auto* end = pixel + std::ptrdiff_t{image.pitch} * image.h; pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

}  // namespace

PageTextures::PageTextures(const Gl& gl, std::string resourceFolder)
    : _gl(gl), _resourceFolder(std::move(resourceFolder)) {}

bool PageTextures::Bind(const TexturePage& page) {
    // The entry is made before loading, so a page that fails keeps its 0 and is not tried again at
    // each Bind.
    const auto [found, added] = _entries.try_emplace(page.File);
    Entry& entry = found->second;
    if (added) entry.Texture = Load(page.File);
    entry.LastFrame = _frame;
    _gl.BindTexture(GL_TEXTURE_2D, entry.Texture);
    return entry.Texture != 0;
}

void PageTextures::ReleaseUnused() {
    std::erase_if(_entries, [this](const auto& item) {
        const Entry& entry = item.second;
        // Failed pages stay in the map; erasing them would load and log them again at the next
        // Bind.
        if (entry.Texture == 0 || entry.LastFrame == _frame) return false;
        _gl.DeleteTextures(1, &entry.Texture);
        return true;
    });
}

GLuint PageTextures::Load(const std::string& file) const {
    const Surface image = LoadRgba(_resourceFolder + "/" + file);
    if (!image) {
        Log::Defect("Cannot load the page " + file + ": " + SDL_GetError());
        return 0;
    }
    Premultiply(*image);
    return Upload(_gl, image->w, image->h, image->pixels);
}

GLuint PageTextures::Upload(const Gl& gl, int width, int height, const void* pixels) {
    GLuint texture = 0;
    gl.GenTextures(1, &texture);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps. Only level 0 is uploaded, so without this the
    // texture would be incomplete and not sample properly.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

}  // namespace vellmora
