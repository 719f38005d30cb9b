/*
 * Turns the sheets of an atlas folder into sprites with pixels and bounds. DrawSprites loads the
 * shared sheets, then passes the extracted content of each wanted sprite to Draw, which renders
 * either a given box or, for a data-box of auto, the ink it finds. Messages such as "has an empty
 * data-box" begin in mid-sentence because DrawSprites puts the file and the sprite's id before
 * them.
 */
#include "Sprite.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Packer.h"
#include "Sheet.h"

namespace vellmora {
namespace {

// A box of 90 units becomes 60 pixels at a data-density of 1.
constexpr double PixelsPerUnit = 720.0 / 1080.0;
/// Room around a drawing's outline for blurs and mitres, in units, while its ink is searched for.
constexpr double InkMargin = 60;
constexpr int MaxSearchSide = 4 * MaxPageSide;

// Commas count as blanks, so "1,2 3 4" gives four numbers. A missing attribute gives the default;
// too few values fail the stream, and a leftover word means too many.
template <size_t Count>
std::array<double, Count> Numbers(const xmlNode* element, const std::string& attribute,
                                  std::array<double, Count> numbers = {}) {
    std::string text = xml::Attribute(element, attribute);
    if (text.empty()) return numbers;
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    for (double& number : numbers) in >> number;
    if (std::string rest; !in || in >> rest) {
        throw std::runtime_error(fmt::format(R"({}="{}" is not {} number(s))", attribute, text, Count));
    }
    return numbers;
}

// Sizes stay doubles until they pass this check, since casting a huge one to int is undefined. The
// message names the page's limit even when `limit` is the wider one for searching.
void CheckSize(double width, double height, int limit) {
    if (width <= limit && height <= limit) return;
    throw std::runtime_error(
        fmt::format("is {}x{} pixels, and a page holds {} a side; lower its data-density", width, height,
                    MaxPictureSide));
}

void DrawInBox(Sprite& sprite, const std::string& content, Box box, double scale) {
    if (box.Width <= 0 || box.Height <= 0) throw std::runtime_error("has an empty data-box");
    // A 100x50 box at a scale of 2/3 becomes 67x33 pixels, while Bounds keeps the exact box; a
    // very thin box still gets one pixel.
    const double width = std::max(1.0, std::round(box.Width * scale));
    const double height = std::max(1.0, std::round(box.Height * scale));
    CheckSize(width, height, MaxPictureSide);
    sprite.Bounds = box;
    sprite.Pixels = Rasterize(content, box, static_cast<int>(width), static_cast<int>(height));
}

// The outline leaves out what filters add, so the drawing is rendered with room to spare and then
// cropped to its ink.
void DrawInkedBounds(Sprite& sprite, const std::string& content, double scale) {
    const Box outline = Outline(content);
    // Snaps the corner to whole pixels: at a scale of 2/3, an outline starting at 10 gives (10 -
    // 60) * 2/3 = -33.3, hence -34 pixels or -51 units.
    const double left = std::floor((outline.X - InkMargin) * scale) / scale;
    const double top = std::floor((outline.Y - InkMargin) * scale) / scale;
    const double width = std::ceil((outline.Width + 2 * InkMargin) * scale);
    const double height = std::ceil((outline.Height + 2 * InkMargin) * scale);
    CheckSize(width, height, MaxSearchSide);
    // The box is worked out from the rounded pixel sizes, so one pixel is 1 / scale units and the
    // ink converts back to units without stretching.
    const Bitmap wide = Rasterize(content, {left, top, width / scale, height / scale},
                                  static_cast<int>(width), static_cast<int>(height));
    const PixelRect ink = wide.InkedRect();
    CheckSize(ink.Width, ink.Height, MaxPictureSide);
    sprite.Bounds = {left + ink.X / scale, top + ink.Y / scale, ink.Width / scale, ink.Height / scale};
    sprite.Pixels = wide.Cropped(ink);
}

Sprite Draw(const xmlNode* element, const std::string& content) {
    Sprite sprite{.Id = xml::Attribute(element, "id"), .Slice = Numbers<4>(element, "data-slice")};
    const double scale = PixelsPerUnit * Numbers<1>(element, "data-density", {1})[0];
    if (scale <= 0) throw std::runtime_error("needs a data-density above 0");
    if (xml::Attribute(element, "data-box") == "auto") {
        DrawInkedBounds(sprite, content, scale);
    } else {
        const auto [x, y, width, height] = Numbers<4>(element, "data-box");
        DrawInBox(sprite, content, {x, y, width, height}, scale);
    }
    if (sprite.Pixels.InkedRect().Width == 0) throw std::runtime_error("draws nothing inside its data-box");
    // Slice is measured in units like Bounds, not in pixels.
    const auto [left, top, right, bottom] = sprite.Slice;
    if (left + right > sprite.Bounds.Width || top + bottom > sprite.Bounds.Height) {
        throw std::runtime_error("has a data-slice wider than its data-box");
    }
    return sprite;
}

/// Remembers which sheet each id came from, to refuse a second one.
class IdRegister {
public:
    void Add(const std::string& id, const Sheet& sheet) {
        // A failed emplace leaves the first entry in place, so the message can name both files.
        const auto [first, added] = _files.emplace(id, sheet.File().string());
        if (added) return;
        throw std::runtime_error(
            fmt::format("{}: duplicate id '{}', also in {}", sheet.File().string(), id, first->second));
    }

private:
    std::map<std::string, std::string> _files;
};

std::vector<Sheet> LoadShared(const Path& folder) {
    std::vector<Sheet> sheets;
    IdRegister ids;
    for (const Path& file : SheetsIn(folder)) {
        // This reference holds until the next emplace_back, which may move the sheets.
        const Sheet& sheet = sheets.emplace_back(file);
        for (const auto& entry : sheet.ElementsById()) ids.Add(entry.first, sheet);
    }
    return sheets;
}

}  // namespace

std::vector<Sprite> DrawSprites(const Path& atlasFolder, const Path& sharedFolder, std::string_view prefix) {
    const std::vector<Path> files = SheetsIn(atlasFolder);
    if (files.empty()) throw std::runtime_error(atlasFolder.string() + " holds no SVG sheet");
    const std::vector<Sheet> shared = LoadShared(sharedFolder);
    std::vector<Sprite> sprites;
    std::vector<std::string> faults;
    // Separate from the register in LoadShared, so a sprite may have the id of a shared shape.
    IdRegister ids;
    for (const Path& file : files) {
        const Sheet sheet(file);
        for (xmlNode* element : sheet.Sprites()) {
            const std::string id = xml::Attribute(element, "id");
            // Registered before the prefix is applied, so a duplicate is refused even among
            // sprites that are not asked for.
            ids.Add(id, sheet);
            if (!id.starts_with(prefix)) continue;
            // Faults of single sprites are collected so that one run reports them together; a bad
            // sheet or a duplicate id ends the run at once.
            try {
                sprites.push_back(Draw(element, sheet.Extract(element, shared)));
            } catch (const std::runtime_error& error) {
                faults.push_back(fmt::format("{}: sprite '{}' {}", file.string(), id, error.what()));
            }
        }
    }
    if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
    return sprites;
}

}  // namespace vellmora
