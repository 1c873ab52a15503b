#pragma once

#include "runtime/base/Owner.h"

#include <map>

namespace vavar {

/// Keeps a `T` for each owner without keeping the owners. What a vanished owner left is dropped,
/// so a new owner at the same address starts afresh.
template <class T>
class OwnerTable {
public:
    T& of(const Owner& owner) {
        std::erase_if(_entries, [](const auto& entry) { return entry.first.expired(); });
        return _entries[owner.token()];
    }

    void forget(const Owner& owner) { _entries.erase(owner.token()); }

private:
    std::map<Owner::Token, T, std::owner_less<>> _entries;
};

} // namespace vavar
