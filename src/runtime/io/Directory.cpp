/*
 * Maps addresses to paths below one root folder and works on the files there. `exists`, `read`,
 * `write` and `list` all go through `resolve` first, so a refused address yields false, a failure
 * or an empty list before the disk is touched.
 */
#include "runtime/io/Directory.h"

#include "runtime/io/Files.h"
#include "runtime/io/Url.h"

#include <fmt/core.h>

#include <algorithm>

namespace vavar {

namespace fs = std::filesystem;

Directory::Directory(const fs::path& root) : _root(fs::absolute(root).lexically_normal()) {}

Result<fs::path> Directory::resolve(std::string_view address) const {
    const std::string_view name = withoutQuery(address);
    // Without `relative_path`, a leading "/" would replace the root when joined to it. Normalising
    // leaves ".." only at the front: "/img/../a.png" becomes "a.png", while "/img/../../a.png"
    // becomes "../a.png" and is refused.
    const fs::path relative = fs::path(name).relative_path().lexically_normal();
    const bool leaves = !relative.empty() && *relative.begin() == "..";
    if (leaves || name.find('\0') != std::string_view::npos) {
        return Failure{fmt::format("The address '{}' leaves its folder", name)};
    }
    return _root / relative;
}

bool Directory::exists(std::string_view address) const {
    const auto path = resolve(address);
    std::error_code ignored;
    return path && fs::is_regular_file(*path, ignored);
}

Result<std::string> Directory::read(std::string_view address) const {
    const auto path = resolve(address);
    return path ? readFile(*path) : path.failure();
}

Result<void> Directory::write(std::string_view address, std::string_view bytes) const {
    const auto path = resolve(address);
    return path ? replaceFile(*path, bytes) : path.failure();
}

std::vector<std::string> Directory::list(std::string_view folder) const {
    const auto path = resolve(folder);
    if (!path) {
        return {};
    }
    std::vector<std::string> addresses;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(*path, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            // Relative to the root rather than to `folder`, so the result can be passed straight
            // back to `read`.
            addresses.push_back("/" + entry->path().lexically_relative(_root).generic_string());
        }
    }
    std::ranges::sort(addresses);
    return addresses;
}

} // namespace vavar
