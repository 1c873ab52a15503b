/*
 * Keeps one table from names to classes, filled with the display classes on first use and extended
 * by `store`. Lookups by object turn its run-time type into a qualified name and search the same
 * table, so they find only registered classes.
 */
#include "core/utils/ClassAlias.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale3Image.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

#include <map>

namespace vavar {

namespace {

using Table = std::map<std::string, ClassAlias::Class, std::less<>>;

/// Known by its qualified name, its own name and its own name in no namespace at all.
template <class T>
void addDisplayClass(Table& table) {
    const ClassAlias::Class found = ClassAlias::classOf<T>();
    const std::string name = ClassUtils::getClassName(typeid(T));
    // In the built-in table, `Sprite` is therefore also found as "Sprite" and "null::Sprite".
    for (std::string alias : {ClassUtils::qualifiedName(typeid(T)), name, "null::" + name}) {
        table.insert_or_assign(std::move(alias), found);
    }
}

Table& aliases() {
    // Building the table inside the function makes it ready for a registration that runs during
    // static initialisation.
    static Table table = [] {
        Table builtIn;
        addDisplayClass<DisplayObject>(builtIn);
        addDisplayClass<DisplayObjectContainer>(builtIn);
        addDisplayClass<Sprite>(builtIn);
        addDisplayClass<Stage>(builtIn);
        addDisplayClass<Image>(builtIn);
        addDisplayClass<Quad>(builtIn);
        addDisplayClass<MovieClip>(builtIn);
        addDisplayClass<Scale9Image>(builtIn);
        addDisplayClass<Scale3Image>(builtIn);
        addDisplayClass<TextField>(builtIn);
        return builtIn;
    }();
    return table;
}

} // namespace

const ClassAlias::Class* ClassAlias::getClass(std::string_view name) {
    const auto found = aliases().find(name);
    // The pointer stays valid as more classes are registered, since map entries do not move, but
    // registering the same alias again changes the class it points to.
    return name.empty() || found == aliases().end() ? nullptr : &found->second;
}

const ClassAlias::Class* ClassAlias::getClassFromName(const Object& object) {
    return getClass(ClassUtils::qualifiedName(typeid(object)));
}

const ClassAlias::Class* ClassAlias::getSuperclassFromName(const Object& object) {
    const std::type_info* base = ClassUtils::getSuperclass(typeid(object));
    // A base class that was never registered gives null, just like having no base.
    return base ? getClass(ClassUtils::qualifiedName(*base)) : nullptr;
}

void ClassAlias::store(std::string name, Class found) {
    // The qualified name keeps an entry it already has, while the alias below replaces any earlier
    // class of that name.
    aliases().try_emplace(ClassUtils::qualifiedName(*found.type), found);
    aliases().insert_or_assign(std::move(name), found);
}

} // namespace vavar
