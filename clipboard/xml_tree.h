// What both clipboard readers need of a document libxml2 has parsed: its owner, and an
// element's attribute as a std::string. For the readers' own sources alone: the clipboard's
// users see no libxml2.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>

namespace clipboard {

struct XmlDocFree {
    void operator()(xmlDoc *doc) const { xmlFreeDoc(doc); }
};

// A parsed document, freed with everything in it when its owner goes.
using XmlDoc = std::unique_ptr<xmlDoc, XmlDocFree>;

// An attribute's value; nothing when the element has no such attribute, the empty text when it
// has it with no value.
inline std::optional<std::string> Attribute(const xmlNode *node, const char *name) {
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    if (value == nullptr) {
        return std::nullopt;
    }
    std::string text(reinterpret_cast<const char *>(value));
    xmlFree(value);
    return text;
}

} // namespace clipboard
