/*
 * Loads an SVG file and cuts out single sprites as content that can be drawn by itself. The
 * constructor parses, expands templates and then indexes, in that order, because expansion creates
 * and frees nodes and the index keeps plain pointers to them. Those nodes belong to the sheet's
 * document. Extract joins a sprite with the shapes it refers to, the looks of its ancestors and
 * the styles.
 */
#include "Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "Table.h"

namespace vellmora {
namespace {

/// The ids that `root` and its content name through `href` or `url(#id)`.
std::vector<std::string> References(xmlNode* root) {
    std::vector<std::string> ids;
    for (const xmlNode* element : xml::Elements(root)) {
        for (const auto& [name, value] : xml::Attributes(element)) {
            if (name == "href") ids.push_back(value.substr(value.starts_with('#') ? 1 : 0));
            // One value may hold several, as a style does. From url('#glow') this takes glow,
            // skipping the quote and # and stopping at the closing quote. The min makes an
            // unfinished url( yield an empty id instead of an out-of-range error.
            for (size_t at = value.find("url("); at != value.npos; at = value.find("url(", at + 1)) {
                const size_t start = std::min(value.find_first_not_of("'\" #", at + 4), value.size());
                ids.push_back(value.substr(start, value.find_first_of("'\" )", start) - start));
            }
        }
    }
    return ids;
}

/// A group that hands down the looks of `ancestor`, but not its place or size.
std::string OpenGroupLike(const xmlNode* ancestor) {
    // A `display` attribute is dropped as well, so that a sprite in a group hidden by it is still
    // drawn.
    static const std::set<std::string> NotHandedDown{"id",      "transform", "viewBox",   "width", "height",
                                                     "display", "filter",    "clip-path", "mask"};
    std::string tag = "<g";
    for (const auto& [name, value] : xml::Attributes(ancestor)) {
        if (!NotHandedDown.contains(name)) tag += fmt::format(R"( {}="{}")", name, xml::Escaped(value));
    }
    return tag + ">";
}

}  // namespace

Sheet::Sheet(Path file) : _file(std::move(file)) {
    try {
        _document = xml::Parse(ReadFile(_file));
        ExpandTemplates();
        Index();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", _file.string(), error.what()));
    }
}

void Sheet::ExpandTemplates() {
    std::vector<xmlNode*> templates = xml::Elements(Root());
    std::erase_if(templates, [](const xmlNode* node) { return xml::Name(node) != "template"; });
    // Last first: an inner template is gone before the one around it is freed.
    std::ranges::reverse(templates);
    // Inner templates are filled in first, so their placeholders can name columns of their own
    // table only; FillIn throws for one that just the outer table has.
    for (xmlNode* node : templates) {
        const std::string table = xml::Attribute(node, "data-table");
        if (table.empty()) throw std::runtime_error("a <template> has no data-table");
        const std::string body = xml::InnerMarkup(node);
        // The table's path is relative to the sheet's folder. A table without rows makes the
        // template vanish.
        for (const Row& row : ReadTable(_file.parent_path() / table)) {
            xml::InsertBefore(node, FillIn(body, row));
        }
        xmlUnlinkNode(node);
        xmlFreeNode(node);
    }
}

void Sheet::Index() {
    for (xmlNode* element : xml::Elements(Root())) {
        const std::string id = xml::Attribute(element, "id");
        if (!id.empty() && !_byId.emplace(id, element).second) {
            throw std::runtime_error("duplicate id '" + id + "'");
        }
        // Style rules apply to a whole document wherever they stand, so they are collected for
        // Extract to append.
        if (xml::Name(element) == "style") _styles += xml::Markup(element);
        if (xml::Attribute(element, "data-box").empty()) continue;
        if (id.empty())
            throw std::runtime_error(fmt::format("the sprite at line {} has no id", element->line));
        _sprites.push_back(element);
    }
}

std::string Sheet::Extract(xmlNode* sprite, std::span<const Sheet> shared) const {
    std::string content =
        fmt::format("<defs>{}</defs>{}", ShapesNeededBy(sprite, shared), xml::Markup(sprite));
    // Works outwards from the parent, each group going around the last, up to and including the
    // root element; its parent is the document node, which ends the loop.
    for (const xmlNode* above = sprite->parent; above->type == XML_ELEMENT_NODE; above = above->parent) {
        content.insert(0, OpenGroupLike(above)).append("</g>");
    }
    // This sheet's styles come last, so that they win over equally specific shared rules.
    for (const Sheet& sheet : shared) content += sheet._styles;
    return content + _styles;
}

std::string Sheet::ShapesNeededBy(xmlNode* sprite, std::span<const Sheet> shared) const {
    std::string own;
    std::string borrowed;
    std::set<std::string> seen;
    // Follows references within referenced shapes too. `seen` keeps a shape used twice from being
    // copied twice, and ends cycles.
    for (std::vector<std::string> wanted = References(sprite); !wanted.empty();) {
        const std::string id = wanted.back();
        wanted.pop_back();
        if (!seen.insert(id).second) continue;

        const Sheet* owner = this;
        // This sheet is asked first even for ids named inside a borrowed shape, so it can replace
        // a part of a shared one.
        if (!_byId.contains(id)) {
            const auto found =
                std::ranges::find_if(shared, [&](const Sheet& s) { return s._byId.contains(id); });
            if (found == shared.end())
                throw std::runtime_error("refers to '#" + id + "', which does not exist");
            owner = &*found;
        }
        xmlNode* shape = owner->_byId.at(id);
        (owner == this ? own : borrowed) += xml::Markup(shape);
        std::ranges::copy(References(shape), std::back_inserter(wanted));
    }
    return own + borrowed;
}

}  // namespace vellmora
