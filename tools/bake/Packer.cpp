/*
 * Packs padded pictures onto pages, one page at a time until none is waiting. FillPage marks the
 * rectangles it placed; Pack splits those off, copies their pictures to a cropped page and keeps
 * the rest for the next round. A rectangle's id is its picture's index, which still leads back to
 * the picture after the reordering.
 */
#include "Packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace vellmora {
namespace {

/// Places as many rectangles as fit on one page, trying the smaller pages first.
void FillPage(std::vector<stbrp_rect>& rects) {
    // stb_rect_pack wants at least as many nodes as the page is wide.
    std::vector<stbrp_node> nodes(MaxPageSide);
    // Sides go 256, 512 and so on to 2048. Each try places everything anew, and if the last one
    // fails too, its partial result stands for Pack to use.
    for (int side = MaxPageSide / 8; side <= MaxPageSide; side += MaxPageSide / 8) {
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), side);
        if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return;
    }
}

}  // namespace

Packing Pack(const std::vector<const Bitmap*>& pictures) {
    std::vector<stbrp_rect> waiting;
    waiting.reserve(pictures.size());
    for (const Bitmap* picture : pictures) {
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = picture->Width() + 2 * PagePadding,
                           .h = picture->Height() + 2 * PagePadding});
    }
    Packing packing;
    packing.Places.resize(pictures.size());
    while (!waiting.empty()) {
        FillPage(waiting);
        // partition returns its second group, the placed ones, which now sit at the end and can be
        // cut off there.
        const auto placed =
            std::ranges::partition(waiting, [](const auto& rect) { return !rect.was_packed; });
        // Without this, an oversized picture would keep the loop going forever.
        if (placed.empty()) throw std::runtime_error("a picture is larger than a page");
        int width = 0, height = 0;
        for (const stbrp_rect& rect : placed) {
            width = std::max(width, rect.x + rect.w);
            height = std::max(height, rect.y + rect.h);
        }
        Bitmap page(width, height);
        for (const stbrp_rect& rect : placed) {
            const Bitmap& picture = *pictures[rect.id];
            // The place leaves out the padding: a 100x50 picture packed at 0, 0 takes up 108x58
            // and lies at 4, 4.
            const PixelRect at{rect.x + PagePadding, rect.y + PagePadding, picture.Width(), picture.Height()};
            page.Paste(picture, at.X, at.Y, PagePadding);
            packing.Places[rect.id] = {static_cast<int>(packing.Pages.size()), at};
        }
        packing.Pages.push_back(std::move(page));
        waiting.erase(placed.begin(), placed.end());
    }
    return packing;
}

}  // namespace vellmora
