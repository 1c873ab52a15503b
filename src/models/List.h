#pragma once

#include "runtime/base/Value.h"

namespace vavar::match3 {

/// An ordered list of plain values that can be a field of a record.
class List : public ValueArray {
public:
    [[nodiscard]] Value data() const { return ValueArray(begin(), end()); }
    void updateData(const Value& data) { assign(data.items().begin(), data.items().end()); }
};

} // namespace vavar::match3
