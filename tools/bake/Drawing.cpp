/*
 * Wraps SVG content in a document of its own and has librsvg draw or measure it. Load maps a box
 * in the content's units to a size in pixels; Rasterize fills a bitmap that way, and Outline
 * measures at one pixel a unit. Errors reported by librsvg become exceptions in Check.
 */
#include "Drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace vellmora {
namespace {

void Check(GError* error) {
    if (!error) return;
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

std::shared_ptr<RsvgHandle> Load(const std::string& content, Box box, int width, int height) {
    // Without preserveAspectRatio="none", a box whose pixel sides were rounded would be centred
    // with thin margins instead of filling the bitmap.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" )"
        R"(height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
        width, height, box.X, box.Y, box.Width, box.Height, content);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    Check(error);
    return {handle, g_object_unref};
}

}  // namespace

Bitmap Rasterize(const std::string& content, Box box, int width, int height) {
    Bitmap bitmap(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(Load(content, box, width, height).get(), bitmap.Canvas().get(), &viewport,
                                &error);
    Check(error);
    return bitmap;
}

Box Outline(const std::string& content) {
    constexpr int Side = 100;  // Any will do, as long as one unit is one pixel.
    const RsvgRectangle viewport{0, 0, Side, Side};
    RsvgRectangle ink{};
    GError* error = nullptr;
    // A null id measures the whole document; the ink rectangle is asked for, not the logical one.
    rsvg_handle_get_geometry_for_layer(Load(content, {0, 0, Side, Side}, Side, Side).get(), nullptr,
                                       &viewport, &ink, nullptr, &error);
    Check(error);
    return {ink.x, ink.y, ink.width, ink.height};
}

}  // namespace vellmora
