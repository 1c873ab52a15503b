#pragma once

#include "runtime/base/Callback.h"

#include <string>
#include <vector>

namespace vavar {

/// A command of the developer console.
struct ConsoleCommand {
    /// Gets the whole line, the command's name included.
    using Handler = Callback<const std::string&>;

    [[nodiscard]] std::string usage() const {
        std::string line = name;
        for (const std::string& parameter : parameters) {
            line += " [" + parameter + "]";
        }
        return line;
    }

    std::string name;
    Handler handler;
    std::string description;
    std::vector<std::string> parameters;
};

} // namespace vavar
