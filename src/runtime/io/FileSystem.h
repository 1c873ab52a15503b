#pragma once

#include "runtime/io/Directory.h"
#include "runtime/io/KeyValueStore.h"
#include "runtime/io/Service.h"

#include <map>

namespace vavar {

/// The places that a phone gives an application: its package, which it only reads, and its
/// storage directory, with the named key-value stores inside.
class FileSystem final : public Service<FileSystem> {
public:
    /// Throws if this thread has none.
    [[nodiscard]] static FileSystem& current();

    /// The package of the running executable: bin/../package, or else bin/../share/vavarurira.
    [[nodiscard]] static std::filesystem::path defaultPackage();
    /// The game's folder in the user's data directory.
    [[nodiscard]] static std::filesystem::path defaultStorage();
    /// The user's desktop folder.
    [[nodiscard]] static Directory desktop();

    /// The storage directory is made when something is first written to it.
    FileSystem(const std::filesystem::path& package, const std::filesystem::path& storage);

    [[nodiscard]] const Directory& package() const { return _package; }
    [[nodiscard]] const Directory& storage() const { return _storage; }

    /// The one store of that name, read from the disk when it is first asked for.
    [[nodiscard]] KeyValueStore& store(const std::string& name);

private:
    Directory _package;
    Directory _storage;
    std::map<std::string, KeyValueStore> _stores;
};

} // namespace vavar
