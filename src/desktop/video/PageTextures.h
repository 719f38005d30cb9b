#pragma once

#include <string>
#include <unordered_map>

#include "desktop/video/Gl.h"

namespace vellmora {

struct TexturePage;

/// The pages that are in video memory, premultiplied so that filtering leaves no fringes.
class PageTextures {
public:
    PageTextures(const Gl& gl, std::string resourceFolder);

    void BeginFrame() { ++_frame; }
    /// Loads the page if need be. False when it cannot be loaded, which is logged the first time.
    bool Bind(const TexturePage& page);
    /// Frees the pages that were not bound since the frame began.
    void ReleaseUnused();

    /// A texture made as every page is, of premultiplied RGBA pixels. It is left bound.
    static GLuint Upload(const Gl& gl, int width, int height, const void* pixels);

private:
    struct Entry {
        /// 0 for a page that failed to load.
        GLuint Texture = 0;
        std::uint64_t LastFrame = 0;
    };

    GLuint Load(const std::string& file) const;

    const Gl& _gl;
    std::string _resourceFolder;
    /// By file, since a display may outlive the engine whose pages it drew.
    std::unordered_map<std::string, Entry> _entries;
    std::uint64_t _frame = 0;
};

}  // namespace vellmora
