#pragma once

#include <string_view>

namespace vavar {

enum class FileKind { picture, sound, json, xml, other };

/// Goes by the extension, and for one that it does not know, by the first bytes.
[[nodiscard]] FileKind kindOfFile(std::string_view address, std::string_view bytes);

} // namespace vavar
