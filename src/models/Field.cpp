/*
 * Sorts the fields once, at construction, because `find` relies on that order for its binary
 * search.
 */
#include "models/Field.h"

#include <algorithm>

namespace vavar::match3 {

FieldTable::FieldTable(std::initializer_list<Field> fields) : _fields(fields) {
    std::ranges::sort(_fields, {}, &Field::name);
}

const Field* FieldTable::find(std::string_view name) const {
    const auto found = std::ranges::lower_bound(_fields, name, {}, &Field::name);
    // The search stops at the first name not below the one sought: "b" among "a" and "c" lands on
    // "c", so equality is checked.
    return found != _fields.end() && found->name == name ? &*found : nullptr;
}

} // namespace vavar::match3
