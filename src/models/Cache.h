#pragma once

#include "models/Store.h"
#include "models/Unit.h"

#include <map>

namespace vavar::match3 {

/// What is known about the class of a model. A record class builds its field table on first use
/// and shares it between all its instances.
class Cache {
public:
    [[nodiscard]] static const FieldTable& getDescribeType(const Unit& unit) { return unit.fields(); }
    [[nodiscard]] static FieldNames getUnitFields(const Unit& unit);
    [[nodiscard]] static std::map<std::string_view, FieldType> getUnitFieldsHash(const Unit& unit);
    [[nodiscard]] static std::string getClassName(const IModel& model);

    template <class Item>
    [[nodiscard]] static const std::type_info& getAssignClass(const Store<Item>&) {
        return typeid(Item);
    }
};

} // namespace vavar::match3
