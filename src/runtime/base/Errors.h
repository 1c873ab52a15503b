#pragma once

#include "runtime/base/Signal.h"

#include <stdexcept>
#include <string>

namespace vavar {

/// Misuse of an interface. The loop reports it and the game goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something without which the game cannot run. The application prints the message as one line
/// and ends with a non-zero status.
class FatalError : public Error {
public:
    using Error::Error;
};

/// Hears every exception that escaped a callback on this thread.
Signal<const std::exception&>& uncaughtErrors();

/// Logs the exception and tells `uncaughtErrors`.
void reportUncaught(const std::exception& error);

/// Runs one callback of the loop, so that its failure does not take the others with it.
template <class Function>
void guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        reportUncaught(error);
    }
}

} // namespace vavar
