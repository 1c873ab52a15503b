/*
 * Binds callbacks to a non-null owner through its token.
 */
#include "runtime/base/Callback.h"

namespace vavar::detail {

CallbackBinding::CallbackBinding(const Owner* owner) : _owner(owner), _token(owner->token()) {}

bool CallbackBinding::sameAs(const CallbackBinding& other) const {
    // A lambda leaves `_method` all zero, which is how it is told apart and never matches.
    const bool isMember = _method != decltype(_method){};
    return isMember && *this && other && _owner == other._owner && _method == other._method;
}

Ref<const Object> CallbackBinding::keepOwner() const {
    return _owner ? _owner->asObject() : nullptr;
}

} // namespace vavar::detail
