#pragma once

#include "runtime/base/Result.h"

#include <memory>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace vavar {

/// An element of a parsed XML document, read-only. Copies are cheap and keep the document.
/// Reading never throws: an element that is not there is false, and has nothing in it.
class Xml {
public:
    /// Gives the root element. Entities that the document declares itself are not expanded.
    static Result<Xml> parse(std::string_view text);

    Xml() = default;
    explicit operator bool() const { return _element != nullptr; }

    [[nodiscard]] std::string name() const;
    [[nodiscard]] std::string text() const;

    [[nodiscard]] bool hasAttribute(const char* name) const;
    [[nodiscard]] std::string attribute(const char* name, std::string_view fallback = {}) const;
    /// The fallback stands in for an attribute that is missing or no finite number.
    [[nodiscard]] double number(const char* name, double fallback = 0) const;

    /// The first child element of that name.
    [[nodiscard]] Xml child(const char* name) const;
    /// The child elements of that name, or all of them.
    [[nodiscard]] std::vector<Xml> children(std::string_view name = {}) const;
    /// The elements of that name at any depth below this one, in the document's order.
    [[nodiscard]] std::vector<Xml> descendants(std::string_view name) const;

private:
    /// Shares the ownership of the whole document.
    using Element = std::shared_ptr<pugi::xml_node_struct>;

    explicit Xml(Element element) : _element(std::move(element)) {}
    [[nodiscard]] Xml relative(pugi::xml_node_struct* element) const;

    Element _element;
};

} // namespace vavar
