#pragma once

#include "runtime/base/Result.h"
#include "runtime/base/Value.h"

namespace vavar {

/// The player's state on the device. At every moment the file holds one whole state, and a file
/// that cannot be used is kept for whoever can mend it rather than overwritten.
class StateFile {
public:
    /// The address is the same in the storage directory and, for the default state, in the package.
    explicit StateFile(std::string address) : _address(std::move(address)) {}

    /// The text of the saved state. With none, or a damaged one, it starts from the packaged
    /// default; a package without that is a `FatalError`.
    [[nodiscard]] std::string load();
    /// A failure is logged, and leaves the earlier state in place.
    void save(const Value& player);

private:
    [[nodiscard]] std::string startAfresh();
    Result<void> setAside() const;
    void write(std::string_view text);

    std::string _address;
    /// An unusable file is still in its place.
    bool _blocked = false;
};

} // namespace vavar
