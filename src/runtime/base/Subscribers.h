#pragma once

#include "runtime/base/Callback.h"

#include <vector>

namespace vavar::detail {

/// The ordered list behind events, signals and frame callbacks. Walking it takes a snapshot
/// without copying: changes replace the list, and removals also mark the entry.
class Subscribers {
public:
    struct Entry {
        virtual ~Entry() = default;
        [[nodiscard]] virtual const CallbackBinding& binding() const = 0;
        [[nodiscard]] bool active() const { return !removed && binding(); }

        int priority = 0;
        bool once = false;
        bool removed = false;
    };

    template <class... Args>
    struct EntryOf final : Entry {
        explicit EntryOf(Callback<Args...> handler) : callback(std::move(handler)) {}
        [[nodiscard]] const CallbackBinding& binding() const override { return callback; }

        Callback<Args...> callback;
    };

    using List = std::vector<std::shared_ptr<Entry>>;

    /// Higher priorities come first and ties keep their order. A repeat is ignored.
    void add(std::shared_ptr<Entry> entry, int priority, bool once);
    void remove(const CallbackBinding& callback);
    void removeOwner(const Owner* owner);
    void clear();

    [[nodiscard]] bool contains(const CallbackBinding& callback) const;
    [[nodiscard]] std::size_t size() const;

    /// Calls `visit(callback)` for the present subscribers until it returns false. The list
    /// itself may be changed or destroyed meanwhile.
    template <class... Args, class Visit>
    void forEach(Visit visit) const {
        const auto snapshot = _list;
        if (!snapshot) {
            return;
        }
        for (const auto& entry : *snapshot) {
            if (!entry->active()) {
                continue;
            }
            entry->removed = entry->once;
            if (!visit(static_cast<const EntryOf<Args...>&>(*entry).callback)) {
                return;
            }
        }
    }

private:
    [[nodiscard]] std::shared_ptr<List> activeEntries() const;

    std::shared_ptr<const List> _list;
};

} // namespace vavar::detail
