#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vavar {

class UIComponent;

/// A row holds an icon for everything that it may have to show, each marked by a property such as
/// "perkId". This shows those icons with that property whose value passes the test, and hides the rest.
void showIconsBy(const UIComponent& row, std::string_view property,
                 const std::function<bool(const std::string&)>& test);

} // namespace vavar
