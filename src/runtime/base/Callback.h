#pragma once

#include "runtime/base/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace vavar {

namespace detail {

/// The class that a handler of one argument asks for.
template <class Handler>
struct Parameter : Parameter<decltype(&Handler::operator())> {};
template <class R, class C, class A>
struct Parameter<R (C::*)(A)> : std::remove_reference<A> {};
template <class R, class C, class A>
struct Parameter<R (C::*)(A) const> : std::remove_reference<A> {};

/// The half of a callback that does not depend on its signature: whose it is, and which it is.
class CallbackBinding {
public:
    /// True while there is something to call and its owner has not cancelled it.
    explicit operator bool() const { return _unowned || !_token.expired(); }

    /// True for the same owner and member function. Lambdas are never equal.
    [[nodiscard]] bool sameAs(const CallbackBinding& other) const;
    [[nodiscard]] const Owner* owner() const { return _owner; }

protected:
    CallbackBinding() = default;
    explicit CallbackBinding(const Owner* owner);

    [[nodiscard]] Ref<const Object> keepOwner() const;

    const Owner* _owner = nullptr;
    Owner::Token _token;
    std::array<char, 2 * sizeof(void*)> _method{};
    bool _unowned = false;
};

} // namespace detail

/// A function tied to an owner: `{this, &Dialog::onClose}` or `{this, [this] { ... }}`.
/// Calling it does nothing once the owner has gone, and keeps a counted owner alive meanwhile.
/// The handler may take all the arguments or none, or a subclass of a single argument.
template <class... Args>
class Callback : public detail::CallbackBinding {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Handler>
    Callback(T* owner, Handler handler) : CallbackBinding(owner) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler == sizeof _method);
            std::memcpy(_method.data(), &handler, sizeof handler);
            _function = [owner, handler](Args... args) { callMember(owner, handler, args...); };
        } else {
            _function = adapt(std::move(handler));
        }
    }

    template <class T, class Handler>
    Callback(const Ref<T>& owner, Handler handler) : Callback(owner.get(), std::move(handler)) {}

    /// For a handler that captures nothing that could go away.
    template <class Handler>
    [[nodiscard]] static Callback unowned(Handler handler) {
        Callback callback;
        callback._unowned = true;
        callback._function = adapt(std::move(handler));
        return callback;
    }

    /// A handler that may replace the member it is stored in is called through a copy.
    void operator()(Args... args) const {
        if (*this) {
            const auto alive = keepOwner();
            _function(std::forward<Args>(args)...);
        }
    }

private:
    template <class T, class Method>
    static void callMember(T* owner, Method method, Args&... args) {
        if constexpr (std::is_invocable_v<Method, T*, Args...>) {
            (owner->*method)(std::forward<Args>(args)...);
        } else if constexpr (std::is_invocable_v<Method, T*>) {
            (owner->*method)();
        } else {
            (owner->*method)(dynamic_cast<typename detail::Parameter<Method>::type&>(args)...);
        }
    }

    template <class Handler>
    static std::function<void(Args...)> adapt(Handler handler) {
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else if constexpr (std::is_invocable_v<Handler&>) {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        } else {
            return [handler = std::move(handler)](Args... args) mutable {
                handler(dynamic_cast<typename detail::Parameter<Handler>::type&>(args)...);
            };
        }
    }

    std::function<void(Args...)> _function;
};

} // namespace vavar
