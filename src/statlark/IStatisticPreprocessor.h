#pragma once

#include "runtime/base/Value.h"

namespace vavar {

/// Takes over the delivery of finished analytics messages.
class IStatisticPreprocessor {
public:
    virtual ~IStatisticPreprocessor() = default;

    virtual void sendMessage(std::string_view type, const Value& fields) = 0;
};

} // namespace vavar
