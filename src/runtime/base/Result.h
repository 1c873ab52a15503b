#pragma once

#include "runtime/base/Errors.h"

#include <optional>
#include <string>

namespace vavar {

/// Why something from outside could not be used: `return Failure{"not a gzip stream"};`
struct Failure {
    std::string message;
};

/// A value, or the reason why there is none. Bad input gives one of these; only misuse throws.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}
    Result(Failure failure) : _error(std::move(failure.message)) {}

    explicit operator bool() const { return _value.has_value(); }
    [[nodiscard]] const std::string& error() const { return _error; }
    [[nodiscard]] Failure failure() const { return {_error}; }

    /// These throw the failure's message as an `Error` if there is no value.
    T& operator*() & { return *checked(*this); }
    const T& operator*() const& { return *checked(*this); }
    T operator*() && { return std::move(*checked(*this)); }
    T* operator->() { return checked(*this); }
    const T* operator->() const { return checked(*this); }

private:
    static auto* checked(auto& self) {
        if (!self._value) {
            throw Error(self._error);
        }
        return &*self._value;
    }

    std::optional<T> _value;
    std::string _error;
};

/// The outcome of something that gives no value: `return {};` or `return Failure{...};`
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : _error(std::move(failure.message)), _failed(true) {}

    explicit operator bool() const { return !_failed; }
    [[nodiscard]] const std::string& error() const { return _error; }
    [[nodiscard]] Failure failure() const { return {_error}; }

private:
    std::string _error;
    bool _failed = false;
};

} // namespace vavar
