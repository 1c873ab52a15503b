#pragma once

#include <functional>
#include <string_view>

namespace vavar {

/// A regular expression for finding elements: `NamePattern("^star[0-9]")`. It may match anywhere
/// in a name.
class NamePattern {
public:
    explicit NamePattern(std::string_view expression);

    [[nodiscard]] bool matches(std::string_view name) const { return _matches(name); }

private:
    std::function<bool(std::string_view)> _matches;
};

} // namespace vavar
