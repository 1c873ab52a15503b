/*
 * Wraps pugixml so that an element can be held without its document. Parsing puts the document
 * under shared ownership, and each element reached from it is a pointer to a node that shares that
 * ownership. An absent element is a null pointer, which pugixml's handles accept and answer with
 * empty results, so the readers need no checks and lookups can be chained.
 */
#include "runtime/io/Xml.h"

#include "runtime/base/Numbers.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <cmath>

namespace vavar {
namespace {

// A node takes some twenty times the memory of its shortest text.
constexpr std::size_t LONGEST_DOCUMENT = std::size_t{8} << 20;

// Text and comments are nodes too, so the type is tested first. An empty name matches every
// element.
bool isElementNamed(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && (name.empty() || name == node.name());
}

} // namespace

Result<Xml> Xml::parse(std::string_view text) {
    if (text.size() > LONGEST_DOCUMENT) {
        return Failure{"The XML document is too large"};
    }
    const auto document = std::make_shared<pugi::xml_document>();
    // The library parses a copy of its own, so the caller's text may go afterwards.
    const pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size());
    if (!parsed) {
        return Failure{fmt::format("Malformed XML at byte {}: {}", parsed.offset, parsed.description())};
    }
    return Xml(Element(document, document->document_element().internal_object()));
}

std::string Xml::name() const {
    return pugi::xml_node(_element.get()).name();
}

std::string Xml::text() const {
    // Gives the first piece of text directly inside the element: "x" for <a>x<b>y</b>z</a>.
    return pugi::xml_node(_element.get()).child_value();
}

bool Xml::hasAttribute(const char* name) const {
    return !pugi::xml_node(_element.get()).attribute(name).empty();
}

std::string Xml::attribute(const char* name, std::string_view fallback) const {
    const pugi::xml_attribute found = pugi::xml_node(_element.get()).attribute(name);
    // An attribute that is present but empty gives the empty text, not the fallback.
    return std::string(found ? found.value() : fallback);
}

double Xml::number(const char* name, double fallback) const {
    const double value = parseLeadingNumber(attribute(name));
    return std::isfinite(value) ? value : fallback;
}

Xml Xml::child(const char* name) const {
    return relative(pugi::xml_node(_element.get()).child(name).internal_object());
}

std::vector<Xml> Xml::children(std::string_view name) const {
    std::vector<Xml> found;
    for (const pugi::xml_node node : pugi::xml_node(_element.get())) {
        if (isElementNamed(node, name)) {
            found.push_back(relative(node.internal_object()));
        }
    }
    return found;
}

std::vector<Xml> Xml::descendants(std::string_view name) const {
    std::vector<Xml> found;
    // The library's search walks without recursion, so no depth of nesting endangers the stack.
    pugi::xml_node(_element.get()).find_node([&](pugi::xml_node node) {
        if (isElementNamed(node, name)) {
            found.push_back(relative(node.internal_object()));
        }
        // False means "not found yet", which keeps the search going through all the descendants.
        return false;
    });
    return found;
}

Xml Xml::relative(pugi::xml_node_struct* element) const {
    // Points at the element but counts as an owner of the document, so one child alone keeps the
    // whole tree alive. With a null element the result tests as false.
    return Xml(Element(_element, element));
}

} // namespace vavar
