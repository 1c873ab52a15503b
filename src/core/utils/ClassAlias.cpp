#include "core/utils/ClassAlias.h"

#include <map>

namespace vavar {

namespace {

auto& aliases() {
    static std::map<std::string, ClassAlias::Class, std::less<>> table;
    return table;
}

} // namespace

const ClassAlias::Class* ClassAlias::getClass(std::string_view name) {
    const auto found = aliases().find(name);
    return name.empty() || found == aliases().end() ? nullptr : &found->second;
}

const ClassAlias::Class* ClassAlias::getClassFromName(const Object& object) {
    return getClass(ClassUtils::qualifiedName(typeid(object)));
}

const ClassAlias::Class* ClassAlias::getSuperclassFromName(const Object& object) {
    const std::type_info* base = ClassUtils::getSuperclass(typeid(object));
    return base ? getClass(ClassUtils::qualifiedName(*base)) : nullptr;
}

void ClassAlias::store(std::string name, Class found) {
    aliases().try_emplace(ClassUtils::qualifiedName(*found.type), found);
    aliases().insert_or_assign(std::move(name), found);
}

} // namespace vavar
