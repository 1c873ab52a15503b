#pragma once

#include "runtime/base/Result.h"
#include "runtime/base/Value.h"

#include <functional>
#include <span>

namespace vavar {

/// Refuses malformed text, and nesting deep enough to endanger the stack. Inside strings a
/// surrogate escape that is not half of a pair, and a malformed UTF-8 sequence, read as U+FFFD. A
/// whole number beyond the doubles' exact range (2^53) is kept as the text of its digits.
Result<Value> parseJson(std::string_view text);

/// Which members a reading builds. It is asked with the keys from the top down to a member, a list
/// adding none, so that the items of a list of records are asked as the record itself would be. A
/// member that it refuses is read past: nothing of it is built, and it costs no memory.
using JsonKeep = std::function<bool(std::span<const std::string_view> keys)>;

/// As above, with only the members that `keep` takes.
Result<Value> parseJson(std::string_view text, const JsonKeep& keep);

/// Absent members are left out; absent items, NaN and the infinities are written as null.
/// An indent of 0 or more spreads the text over lines.
[[nodiscard]] std::string toJson(const Value& value, int indent = -1);

} // namespace vavar
