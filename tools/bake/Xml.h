#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

namespace vellmora::xml {

using Document = std::shared_ptr<xmlDoc>;

Document Parse(const std::string& text);
/// Parses `markup` and puts it in front of `node`.
void InsertBefore(xmlNode* node, const std::string& markup);

std::string Name(const xmlNode* node);
/// Empty when the attribute is absent.
std::string Attribute(const xmlNode* node, const std::string& name);
std::vector<std::pair<std::string, std::string>> Attributes(const xmlNode* node);
std::string Markup(xmlNode* node);
std::string InnerMarkup(const xmlNode* node);
std::string Escaped(const std::string& text);

/// `root` and every element under it, in document order.
std::vector<xmlNode*> Elements(xmlNode* root);

}  // namespace vellmora::xml
