#pragma once

#include "runtime/io/ZipArchive.h"

// The game only unpacks; these make the packed bytes that tests feed it.
namespace vavar {

[[nodiscard]] std::string gzipOf(std::string_view bytes);
[[nodiscard]] std::string zipOf(const std::vector<ZipArchive::Entry>& entries);

} // namespace vavar
