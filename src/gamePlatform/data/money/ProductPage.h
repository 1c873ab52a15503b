#pragma once

#include <string>
#include <string_view>

namespace vavar {

/// Writes the document that `BankProductData` reads: one `meta` element for each property.
class ProductPage {
public:
    ProductPage& add(std::string_view property, std::string_view content);
    /// A flag counts by being there, so one that is off is left out.
    ProductPage& addFlag(std::string_view property, bool on) { return on ? add(property, "true") : *this; }

    [[nodiscard]] std::string text() const { return "<html><head>" + _elements + "</head></html>"; }

private:
    std::string _elements;
};

} // namespace vavar
