#pragma once

#include "runtime/base/Object.h"

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace vavar {

/// A name under which something is made, with the types of its constructor's arguments.
template <class... Args>
struct FactoryKey {
    std::string_view name;

    constexpr operator std::string_view() const { return name; }
};

/// Makes subclasses of `Base` by key, so that a caller need not know which class is bound to it.
/// A caller may leave out the trailing arguments for which that class has defaults.
template <class Base>
class FactoryRegistry {
public:
    /// Replaces an earlier binding of the key.
    template <class T, class... Args>
    void bind(FactoryKey<Args...> key) {
        static_assert(std::is_constructible_v<T, Args...>, "The class must take the key's arguments");
        auto factories = factoriesOf<T, std::tuple<Args...>>(std::make_index_sequence<sizeof...(Args) + 1>());
        _bindings.insert_or_assign(std::string(key.name), Binding{&typeid(T), std::move(factories)});
    }

    /// Null for a key that is not bound.
    [[nodiscard]] const std::type_info* boundClass(std::string_view key) const {
        const auto found = _bindings.find(key);
        return found == _bindings.end() ? nullptr : found->second.type;
    }

    /// Null for a key that is not bound. Throws if the class needs more arguments than are given.
    template <class... Args, class... Given>
    [[nodiscard]] Ref<Base> create(FactoryKey<Args...> key, Given&&... given) const {
        static_assert(sizeof...(Given) <= sizeof...(Args), "The key takes fewer arguments");
        const auto found = _bindings.find(key.name);
        if (found == _bindings.end()) {
            return nullptr;
        }
        const std::any& factory = found->second.factories.at(sizeof...(Given));
        return call<std::tuple<Args...>>(factory, std::index_sequence_for<Given...>(), std::forward<Given>(given)...);
    }

private:
    struct Binding {
        const std::type_info* type;
        /// One function for each number of arguments; empty where the class has no such constructor.
        std::vector<std::any> factories;
    };

    template <class T, class... Args>
    static Ref<Base> construct(Args... args) {
        return make<T>(std::forward<Args>(args)...);
    }

    template <class T, class Arguments, std::size_t... I>
    static std::any factoryOf(std::index_sequence<I...>) {
        if constexpr (std::is_constructible_v<T, std::tuple_element_t<I, Arguments>...>) {
            return &construct<T, std::tuple_element_t<I, Arguments>...>;
        }
        return {};
    }

    template <class T, class Arguments, std::size_t... Count>
    static std::vector<std::any> factoriesOf(std::index_sequence<Count...>) {
        return {factoryOf<T, Arguments>(std::make_index_sequence<Count>())...};
    }

    template <class Arguments, std::size_t... I, class... Given>
    static Ref<Base> call(const std::any& factory, std::index_sequence<I...>, Given&&... given) {
        using Factory = Ref<Base> (*)(std::tuple_element_t<I, Arguments>...);
        return std::any_cast<Factory>(factory)(std::forward<Given>(given)...);
    }

    std::map<std::string, Binding, std::less<>> _bindings;
};

} // namespace vavar
