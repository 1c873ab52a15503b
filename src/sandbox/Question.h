#pragma once

#include "runtime/base/Callback.h"

#include <string>

namespace vavar {

/// What a stand-in has the player confirm before it acts.
struct Question {
    std::string title;
    std::string message;
    std::string confirmLabel;
};

/// Puts a question to the player, and later tells whether they confirmed.
using Ask = std::function<void(const Question&, Callback<bool>)>;

} // namespace vavar
