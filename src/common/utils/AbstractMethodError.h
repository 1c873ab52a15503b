#pragma once

#include "runtime/base/Errors.h"

namespace vavar {

/// Thrown by a member that only some subclasses provide.
class AbstractMethodError final : public Error {
public:
    explicit AbstractMethodError(const std::string& message = "This method must be implemented in subclass.",
                                 int id = 0)
        : Error(message), _id(id) {}

    [[nodiscard]] int id() const { return _id; }

private:
    int _id;
};

} // namespace vavar
