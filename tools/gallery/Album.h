#pragma once

#include "runtime/display/Bitmap.h"

#include <filesystem>

namespace vavar {

/// The folder that the gallery fills. A picture's name is its path there, less the extension.
class Album {
public:
    /// Only the pictures whose names contain `only` are wanted.
    Album(std::filesystem::path folder, std::string only) : _folder(std::move(folder)), _only(std::move(only)) {}

    [[nodiscard]] bool wants(std::string_view name) const;
    /// Throws if the picture cannot be written.
    void save(const std::string& name, const Bitmap& picture);
    [[nodiscard]] int size() const { return _size; }

private:
    std::filesystem::path _folder;
    std::string _only;
    int _size = 0;
};

} // namespace vavar
