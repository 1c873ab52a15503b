#pragma once

#include "runtime/base/Errors.h"

namespace vavar {

/// Misuse of the data tree. The operation that throws it has changed nothing.
class DataError final : public Error {
public:
    enum class Code {
        indexOutOfRange = 2006,
        missingArgument = 2007,
        addedToItself = 2024,
        notAChild = 2025,
        rootGivenParent = 2037,
        addedToOwnSubtree = 2150,
        rootRenamed = 3008,
    };

    explicit DataError(Code code, std::string_view argument = {});

    [[nodiscard]] Code code() const { return _code; }

private:
    Code _code;
};

} // namespace vavar
