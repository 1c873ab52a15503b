/*
 * Answers questions about a model's class from its field table or its runtime type. Names come out
 * sorted, as the table is, and are views of the table's own names.
 */
#include "models/Cache.h"

#include <cxxabi.h>

#include <cstdlib>

namespace vavar::match3 {

FieldNames Cache::getUnitFields(const Unit& unit) {
    FieldNames names;
    for (const Field& field : unit.fields()) {
        names.push_back(field.name);
    }
    return names;
}

std::map<std::string_view, FieldType> Cache::getUnitFieldsHash(const Unit& unit) {
    std::map<std::string_view, FieldType> types;
    for (const Field& field : unit.fields()) {
        types.emplace(field.name, field.type);
    }
    return types;
}

std::string Cache::getClassName(const IModel& model) {
    const char* mangled = typeid(model).name();
    // The demangler allocates with malloc, hence `std::free`; it gives null on failure, and then
    // the mangled name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

} // namespace vavar::match3
