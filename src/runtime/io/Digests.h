#pragma once

#include "runtime/base/Result.h"

#include <string_view>

// Bytes as text: MD5 and Base64.
namespace vavar {

/// Thirty-two hexadecimal digits in lower case.
[[nodiscard]] std::string md5Hex(std::string_view bytes);

/// The standard alphabet, with padding and without line breaks.
[[nodiscard]] std::string encodeBase64(std::string_view bytes);
Result<std::string> decodeBase64(std::string_view text);

} // namespace vavar
