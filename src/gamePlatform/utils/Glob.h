#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vavar {

/// A pattern that may occur anywhere in a text: "*" stands for any run of characters and "?" for
/// one. In a list, a pattern that begins with "!" rules texts out.
class Glob {
public:
    Glob(std::string_view source);
    Glob(const char* source) : Glob(std::string_view(source)) {}

    [[nodiscard]] bool match(std::string_view text) const;
    [[nodiscard]] bool invert() const { return _invert; }

    /// True if some plain pattern matches and no negated one does.
    [[nodiscard]] static bool match(std::string_view text, std::span<const Glob> patterns);

private:
    bool _invert;
    std::u32string _pattern;
    /// The pattern as it was written, when it has no wildcard and so is just searched for.
    std::string _plain;
};

} // namespace vavar
