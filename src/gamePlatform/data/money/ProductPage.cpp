/*
 * Appends one `meta` element per call and returns the page for chaining.
 */
#include "gamePlatform/data/money/ProductPage.h"

#include "runtime/base/Strings.h"

#include <fmt/core.h>

namespace vavar {

ProductPage& ProductPage::add(std::string_view property, std::string_view content) {
    // The ampersand goes first, or the one in "&lt;" would be escaped again.
    const std::string escaped = replaceAll(replaceAll(replaceAll(content, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
    _elements += fmt::format(R"(<meta property="{}" content="{}"/>)", property, escaped);
    return *this;
}

} // namespace vavar
