#pragma once

#include "runtime/base/Value.h"

namespace vavar {

/// Each fuzzer defines this. The input may be refused, but a sanitizer's report, a leak, a hang, an
/// exception or an error that the loop had to catch is a finding.
void fuzz(std::string_view input);

/// Makes a finding of a promise that was not kept.
void require(bool kept, std::string_view promise);

[[nodiscard]] std::string packagedFile(std::string_view address);
/// Absent if the text is malformed.
[[nodiscard]] Value jsonIn(std::string_view text);
/// An answer from the network. A string holds the answer's text, which reaches the game's parser as
/// it came (escapes and all); any other value is the answer as already read. Absent if the text is
/// malformed, as the answer of a request that failed.
[[nodiscard]] Value answerIn(const Value& member);

} // namespace vavar
