#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Result.h"

#include <string_view>

namespace vavar {

/// Gets the bytes, which it may move from, or the reason why there are none.
using FetchCompletion = Callback<Result<std::string>&>;

/// Loads a web address over HTTP and any other from the package. It answers in a later turn of
/// the loop, and not at all once the callback's owner has gone or has cancelled its callbacks.
void fetch(std::string_view address, FetchCompletion completion);

} // namespace vavar
