/*
 * Works out where the package, storage and desktop folders are from the executable's place and the
 * environment, and hands out key-value stores by name.
 */
#include "runtime/io/FileSystem.h"

#include "runtime/io/Url.h"

#include <cstdlib>

namespace vavar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view APPLICATION_FOLDER = "vavarurira";

fs::path folderFromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    // An unset, empty or relative value counts as absent.
    return value && fs::path(value).is_absolute() ? value : fallback;
}

fs::path homeFolder() {
    return folderFromEnvironment("HOME", ".");
}

} // namespace

FileSystem& FileSystem::current() {
    if (!installed()) {
        throw Error("This thread has no file system");
    }
    return *installed();
}

fs::path FileSystem::defaultPackage() {
    std::error_code ignored;
    // For "/opt/game/bin/game" the prefix is "/opt/game". If the link cannot be read it is empty,
    // and the folders are then relative to the working directory.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    const fs::path built = prefix / "package";
    const fs::path shared = prefix / "share" / APPLICATION_FOLDER;
    return !fs::is_directory(built, ignored) && fs::is_directory(shared, ignored) ? shared : built;
}

fs::path FileSystem::defaultStorage() {
    return folderFromEnvironment("XDG_DATA_HOME", homeFolder() / ".local" / "share") / APPLICATION_FOLDER;
}

Directory FileSystem::desktop() {
    return Directory(folderFromEnvironment("XDG_DESKTOP_DIR", homeFolder() / "Desktop"));
}

FileSystem::FileSystem(const fs::path& package, const fs::path& storage) : _package(package), _storage(storage) {}

KeyValueStore& FileSystem::store(const std::string& name) {
    // Encoding keeps a "/" in the name from making a subfolder: "a/b" is stored as "a%2Fb.json".
    const fs::path file = _storage.root() / "stores" / (encodeUriComponent(name) + ".json");
    // Creates the store only for a new name. A map does not move its elements, so earlier
    // references stay valid.
    return _stores.try_emplace(name, file).first->second;
}

} // namespace vavar
