#pragma once

#include <utility>

namespace vavar {

/// Base of a service of the device. Making one installs it as its thread's current `Interface`
/// until it goes, so the application and the tests choose a back end by putting it on the stack.
template <class Interface>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// Null if this thread has none.
    [[nodiscard]] static Interface* installed() { return static_cast<Interface*>(_installed); }

protected:
    Service() : _previous(std::exchange(_installed, this)) {}
    ~Service() {
        Service** link = &_installed;
        while (*link != this) {
            link = &(*link)->_previous;
        }
        *link = _previous;
    }

private:
    static inline thread_local Service* _installed = nullptr;
    Service* _previous;
};

} // namespace vavar
