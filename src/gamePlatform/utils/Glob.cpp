/*
 * Tests a text against a wildcard pattern that need not cover it whole. The constructor splits off
 * a leading "!" and picks one of two routes: a pattern without wildcards becomes a substring
 * search, the others are stepped through symbol by symbol. The single match ignores the negation;
 * only the list form acts on it.
 */
#include "gamePlatform/utils/Glob.h"

#include "runtime/base/Strings.h"

#include <algorithm>
#include <vector>

namespace vavar {

Glob::Glob(std::string_view source)
    : _invert(source.starts_with('!')), _pattern(decodeUtf8(source.substr(_invert ? 1 : 0))) {
    if (_pattern.find_first_of(U"*?") == std::u32string::npos) {
        _plain = encodeUtf8(_pattern);
    }
}

// An empty pattern leaves `_plain` empty too, so it takes the longer route and matches every text.
bool Glob::match(std::string_view text) const {
    if (!_plain.empty()) {
        return text.find(_plain) != std::string_view::npos;
    }
    const std::u32string letters = decodeUtf8(text);
    // Wildcards stop at line breaks, so "a*b" does not match across two lines.
    const auto isWild = [&](std::size_t at) { return letters[at] != U'\n' && letters[at] != U'\r'; };

    // The places in the text where the pattern so far can end. It may begin anywhere.
    std::vector<bool> ends(letters.size() + 1, true);
    // With "a?c" and "xabc" the possible ends are 2 after "a", 3 after "?" and 4 after "c", so it
    // matches.
    for (const char32_t symbol : _pattern) {
        std::vector<bool> next = symbol == U'*' ? ends : std::vector<bool>(ends.size());
        for (std::size_t at = 0; at < letters.size(); ++at) {
            if (symbol == U'*') {
                // Reads `next`, not `ends`: the place just set extends the run by one more letter,
                // which is why `at` must ascend.
                next[at + 1] = next[at + 1] || (next[at] && isWild(at));
            } else {
                next[at + 1] = ends[at] && (symbol == U'?' ? isWild(at) : symbol == letters[at]);
            }
        }
        ends = std::move(next);
    }
    return std::find(ends.begin(), ends.end(), true) != ends.end();
}

bool Glob::match(std::string_view text, std::span<const Glob> patterns) {
    bool taken = false;
    for (const Glob& pattern : patterns) {
        if (pattern.match(text)) {
            if (pattern.invert()) {
                // One negated match decides, wherever it stands in the list; a list of negated
                // patterns alone never matches.
                return false;
            }
            taken = true;
        }
    }
    return taken;
}

} // namespace vavar
