#pragma once

#include <functional>

namespace vavar {

/// Binds the leading arguments of a function and drops its result.
template <class Function, class... Bound>
[[nodiscard]] auto curry(Function function, Bound... bound) {
    return [function = std::bind_front(std::move(function), std::move(bound)...)](auto&&... rest) {
        static_cast<void>(function(std::forward<decltype(rest)>(rest)...));
    };
}

} // namespace vavar
