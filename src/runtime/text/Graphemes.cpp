#include "runtime/text/Graphemes.h"

#include "runtime/base/Strings.h"

#include <unicode/ubrk.h>

#include <cstdint>
#include <memory>
#include <string>

namespace vavar {

namespace {

struct IteratorCloser {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using Iterator = std::unique_ptr<UBreakIterator, IteratorCloser>;

constexpr std::size_t MOST_CHARACTERS = 32;
/// Room for that many families of joined emoji. It bounds what counts as one character yet is
/// thousands of letters: a letter under a flood of marks, or emoji joined without end.
constexpr std::size_t MOST_LETTERS = 256;
/// A character takes at most this many bytes of UTF-8, a malformed one fewer.
constexpr std::size_t MOST_BYTES_OF_A_LETTER = 4;

/// Opening one reads ICU's rules, so each thread keeps its own.
UBreakIterator* characterIterator() {
    thread_local const Iterator iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        Iterator opened(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status));
        return U_SUCCESS(status) ? std::move(opened) : Iterator();
    }();
    return iterator.get();
}

} // namespace

std::vector<std::size_t> graphemeEdges(std::u32string_view text) {
    if (text.empty()) {
        return {0};
    }
    // ICU counts in UTF-16; `characterAt` leads back from its units to the text's characters.
    std::u16string units;
    std::vector<std::size_t> characterAt;
    units.reserve(text.size());
    characterAt.reserve(text.size() + 1);
    for (std::size_t index = 0; index < text.size(); ++index) {
        char32_t character = text[index];
        if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) {
            character = 0xFFFD;
        }
        if (character > 0xFFFF) {
            units.push_back(static_cast<char16_t>(0xD7C0 + (character >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (character & 0x3FF)));
            characterAt.push_back(index);
        } else {
            units.push_back(static_cast<char16_t>(character));
        }
        characterAt.push_back(index);
    }
    characterAt.push_back(text.size());

    std::vector<std::size_t> edges{0};
    UBreakIterator* iterator = characterIterator();
    UErrorCode status = U_ZERO_ERROR;
    if (iterator) {
        ubrk_setText(iterator, units.data(), static_cast<std::int32_t>(units.size()), &status);
    }
    if (!iterator || U_FAILURE(status)) {
        // Without ICU's data every character stands alone, as in a text that needs no shaping.
        for (std::size_t index = 1; index <= text.size(); ++index) {
            edges.push_back(index);
        }
        return edges;
    }
    for (std::int32_t edge = ubrk_following(iterator, 0); edge != UBRK_DONE; edge = ubrk_next(iterator)) {
        edges.push_back(characterAt[static_cast<std::size_t>(edge)]);
    }
    if (edges.back() != text.size()) {
        edges.push_back(text.size());
    }
    return edges;
}

std::string boundedName(std::string_view name) {
    // Whether an edge lies before a letter depends on that letter and those before it, so the
    // letters past the bounds need not be read; one more tells that there were more.
    std::u32string letters = decodeUtf8(name.substr(0, (MOST_LETTERS + 1) * MOST_BYTES_OF_A_LETTER));
    letters.resize(std::min(letters.size(), MOST_LETTERS + 1));
    const std::vector<std::size_t> edges = graphemeEdges(letters);
    if (letters.size() <= MOST_LETTERS && edges.size() <= MOST_CHARACTERS + 1) {
        return encodeUtf8(letters);
    }
    // "…" takes one character and one letter of the bounds.
    std::size_t end = 0;
    for (std::size_t count = 1; count < edges.size() && count < MOST_CHARACTERS && edges[count] < MOST_LETTERS;
         ++count) {
        end = edges[count];
    }
    letters.resize(end > 0 ? end : MOST_LETTERS - 1);
    return encodeUtf8(letters + U'…');
}

} // namespace vavar
