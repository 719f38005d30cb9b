#pragma once

#include <map>
#include <span>

#include "Files.h"
#include "Xml.h"

namespace vellmora {

/// One SVG file, with its templates expanded.
class Sheet {
public:
    explicit Sheet(Path file);

    const Path& File() const { return _file; }
    const std::vector<xmlNode*>& Sprites() const { return _sprites; }
    const std::map<std::string, xmlNode*>& ElementsById() const { return _byId; }

    /// SVG content that draws `sprite` alone. It carries only the shapes that the sprite needs, so that it
    /// is quick to parse; an id of this sheet hides the same id in `shared`.
    std::string Extract(xmlNode* sprite, std::span<const Sheet> shared) const;

private:
    void ExpandTemplates();
    void Index();
    std::string ShapesNeededBy(xmlNode* sprite, std::span<const Sheet> shared) const;
    xmlNode* Root() const { return xmlDocGetRootElement(_document.get()); }

    Path _file;
    xml::Document _document;
    std::map<std::string, xmlNode*> _byId;
    std::vector<xmlNode*> _sprites;
    std::string _styles;
};

}  // namespace vellmora
