#pragma once

#include <filesystem>

namespace vavar {

/// The built package, beside the folder of the running test program.
[[nodiscard]] std::filesystem::path builtPackage();

/// An empty folder that is removed again with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

    /// Writes a file, and the folders that lead to it.
    void write(const std::filesystem::path& name, std::string_view bytes) const;
    [[nodiscard]] std::string read(const std::filesystem::path& name) const;

private:
    std::filesystem::path _path;
};

} // namespace vavar
