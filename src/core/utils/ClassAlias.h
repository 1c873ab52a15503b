#pragma once

#include "core/utils/ClassUtils.h"
#include "runtime/base/Object.h"

namespace vavar {

/// Finds a class by a name that it was registered under, and makes objects of it.
class ClassAlias {
public:
    struct Class {
        const std::type_info* type;
        Ref<Object> (*create)();
    };

    /// Null for an unknown name.
    [[nodiscard]] static const Class* getClass(std::string_view name);

    /// The registered class of an object, and that of its base class.
    [[nodiscard]] static const Class* getClassFromName(const Object& object);
    [[nodiscard]] static const Class* getSuperclassFromName(const Object& object);

    /// Each of these also makes the class known by its own qualified name.
    template <class T>
    static void registerQNameAlias(std::string name) {
        store(std::move(name), {&typeid(T), []() -> Ref<Object> { return make<T>(); }});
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
