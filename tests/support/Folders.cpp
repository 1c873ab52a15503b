/*
 * Finds the built package from the running program's own path, and ties a uniquely named folder on
 * disk to the life of an object.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <fstream>

namespace vavar {

namespace fs = std::filesystem;

fs::path builtPackage() {
    // A program at /build/tests/run gives /build/package, whatever the working directory is.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "vavar-test-XXXXXX";
    // Replaces the six X in place, so the name has to be a writable buffer.
    if (!mkdtemp(name.data())) {
        throw std::runtime_error("Cannot make a temporary folder");
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes a file system failure that would otherwise be thrown out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryFolder::write(const fs::path& name, std::string_view bytes) const {
    fs::create_directories((_path / name).parent_path());
    std::ofstream(_path / name, std::ios::binary) << bytes;
}

std::string TemporaryFolder::read(const fs::path& name) const {
    std::ifstream file(_path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace vavar
