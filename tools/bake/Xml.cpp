/*
 * Wraps libxml2's C interface in standard strings and exceptions. The shared pointer from Parse
 * owns the whole tree; the raw nodes that the other functions take and return are borrowed from
 * it, so the document must outlive them. Both functions that parse set up a FirstError before the
 * call, which turns the parser's complaint into a std::runtime_error.
 */
#include "Xml.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <stdexcept>
#include <utility>

namespace vellmora::xml {
namespace {

const char* Chars(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

const xmlChar* XmlChars(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

// Copies a string that libxml2 allocated, then frees the original. Null becomes an empty string.
std::string Take(xmlChar* owned) {
    std::string text = owned ? Chars(owned) : "";
    xmlFree(owned);
    return text;
}

/// Keeps the parser's first complaint while it lives; the later ones only follow from that.
class FirstError {
public:
    // libxml2 holds the address of `_message` from here to the destructor, so the object must stay
    // in place. Two must not overlap on a thread, since the destructor clears the handler instead
    // of restoring an earlier one.
    FirstError() {
        xmlSetStructuredErrorFunc(&_message, [](void* context, auto* error) {
            auto& message = *static_cast<std::string*>(context);
            if (!message.empty() || error->level < XML_ERR_ERROR) return;
            message = fmt::format("bad XML at line {}: {}", error->line, error->message);
            if (message.ends_with('\n')) message.pop_back();
        });
    }
    ~FirstError() { xmlSetStructuredErrorFunc(nullptr, nullptr); }

    // A recorded error throws even when the parser gave a result: an undeclared namespace prefix,
    // for one, is reported while a tree still comes back.
    void Check(bool parsed) const {
        if (!parsed || !_message.empty()) throw std::runtime_error(_message.empty() ? "bad XML" : _message);
    }

private:
    std::string _message;
};

}  // namespace

Document Parse(const std::string& text) {
    FirstError error;
    Document document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", XML_PARSE_NONET),
        xmlFreeDoc);
    error.Check(document != nullptr);
    return document;
}

// Parsing in the parent's context lets the markup use the namespace prefixes in scope there.
// Adding a node relinks it, so `added` moves on to the next sibling first. Each goes directly in
// front of `node`, which keeps their order: a, then a and b.
void InsertBefore(xmlNode* node, const std::string& markup) {
    FirstError error;
    xmlNode* added = nullptr;
    error.Check(xmlParseInNodeContext(node->parent, markup.data(), static_cast<int>(markup.size()),
                                      XML_PARSE_NONET, &added) == XML_ERR_OK);
    while (added) xmlAddPrevSibling(node, std::exchange(added, added->next));
}

std::string Name(const xmlNode* node) {
    return Chars(node->name);
}

std::string Attribute(const xmlNode* node, const std::string& name) {
    return Take(xmlGetProp(node, XmlChars(name)));
}

std::vector<std::pair<std::string, std::string>> Attributes(const xmlNode* node) {
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        attributes.emplace_back(Chars(attribute->name), Attribute(node, Chars(attribute->name)));
    }
    return attributes;
}

std::string Markup(xmlNode* node) {
    const std::shared_ptr<xmlBuffer> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    return Chars(xmlBufferContent(buffer.get()));
}

// Only comments directly under `node` are left out; one deeper down stays, since Markup writes a
// child whole.
std::string InnerMarkup(const xmlNode* node) {
    std::string markup;
    for (xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_COMMENT_NODE) markup += Markup(child);
    }
    return markup;
}

std::string Escaped(const std::string& text) {
    return Take(xmlEncodeSpecialChars(nullptr, XmlChars(text)));
}

// The list is a snapshot: nodes inserted later are not in it.
std::vector<xmlNode*> Elements(xmlNode* root) {
    std::vector<xmlNode*> elements{root};
    for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
        const std::vector<xmlNode*> below = Elements(child);
        elements.insert(elements.end(), below.begin(), below.end());
    }
    return elements;
}

}  // namespace vellmora::xml
