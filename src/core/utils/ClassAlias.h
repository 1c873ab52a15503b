#pragma once

#include "core/utils/ClassUtils.h"
#include "runtime/base/Object.h"

#include <type_traits>

namespace vavar {

/// Finds a class by a name that it was registered under, and makes objects of it. The runtime's
/// display classes are known from the start.
class ClassAlias {
public:
    struct Class {
        const std::type_info* type;
        /// Null for a class that cannot be made without arguments.
        Ref<Object> (*create)();
    };

    template <class T>
    [[nodiscard]] static Class classOf() {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            return {&typeid(T), []() -> Ref<Object> { return make<T>(); }};
        } else {
            return {&typeid(T), nullptr};
        }
    }

    /// Null for an unknown name.
    [[nodiscard]] static const Class* getClass(std::string_view name);

    /// The registered class of an object, and that of its base class.
    [[nodiscard]] static const Class* getClassFromName(const Object& object);
    [[nodiscard]] static const Class* getSuperclassFromName(const Object& object);

    /// Each of these also makes the class known by its own qualified name.
    template <class T>
    static void registerQNameAlias(std::string name) {
        const Class found = classOf<T>();
        store(std::move(name), found);
    }

    template <class T>
    static void registerAlias() {
        registerQNameAlias<T>(ClassUtils::getClassName(typeid(T)));
    }

    template <class T>
    static void registerNamespaceAlias(const std::string& nameSpace) {
        registerQNameAlias<T>((nameSpace.empty() ? "" : nameSpace + "::") + ClassUtils::getClassName(typeid(T)));
    }

private:
    static void store(std::string name, Class found);
};

} // namespace vavar
