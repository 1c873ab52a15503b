#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Small operations on UTF-8 text that the standard library leaves out.
namespace vavar {

[[nodiscard]] std::string_view trim(std::string_view text);
[[nodiscard]] bool contains(std::string_view text, std::string_view part);
/// Keeps empty pieces, so there is always one more piece than there are separators.
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view separator);
[[nodiscard]] std::string join(std::span<const std::string> pieces, std::string_view separator);
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These change the case of Latin (with Latin-1) and Cyrillic letters.
[[nodiscard]] std::string toLower(std::string_view text);
[[nodiscard]] std::string toUpper(std::string_view text);

/// A malformed sequence becomes U+FFFD.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
[[nodiscard]] std::string encodeUtf8(std::u32string_view text);

} // namespace vavar
