#pragma once

#include "runtime/base/Log.h"

namespace vavar {

/// While one lives, an exception that escapes a callback is collected instead of failing the test.
class ExpectedErrors final : public Owner {
public:
    ExpectedErrors();
    ~ExpectedErrors() override;

    [[nodiscard]] static bool active();
    [[nodiscard]] const std::vector<std::string>& messages() const { return _messages; }

private:
    LogCapture _quiet;
    std::vector<std::string> _messages;
};

} // namespace vavar
