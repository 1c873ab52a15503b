/*
 * Builds an error's message from its code and, for a missing argument, the argument's name. The
 * code is also kept as a value, so callers need not parse the text.
 */
#include "core/data/DataError.h"

#include <fmt/core.h>

namespace vavar {

namespace {

std::string describe(DataError::Code code, std::string_view argument) {
    using enum DataError::Code;
    switch (code) {
    case indexOutOfRange:
        return "no child has that index";
    case missingArgument:
        // A null child gives `Data error 2007: "child" is missing`.
        return fmt::format("\"{}\" is missing", argument);
    case addedToItself:
        return "a container cannot hold itself";
    case notAChild:
        return "the node is not a child of this container";
    case rootGivenParent:
        return "the root cannot have a parent";
    case addedToOwnSubtree:
        return "a container cannot go into its own subtree";
    case rootRenamed:
        return "the root cannot be named";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

} // namespace

DataError::DataError(Code code, std::string_view argument)
    : Error(fmt::format("Data error {}: {}", static_cast<int>(code), describe(code, argument))), _code(code) {}

} // namespace vavar
