/*
 * Trims, searches, splits, joins, re-cases and transcodes UTF-8 text. Changing case decodes the
 * text to code points, shifts the letters found in a table and encodes the result, so malformed
 * bytes come out of it as U+FFFD. Searching and splitting compare plain bytes and decode nothing.
 */
#include "runtime/base/Strings.h"

#include <array>
#include <bit>

namespace vavar {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

struct Alphabet {
    char32_t firstUpper;
    char32_t firstLower;
    char32_t letters;
};

// Latin-1 takes two ranges because U+00D7 and U+00F7, the multiplication and division signs, sit
// among its letters: 23 letters from À end at Ö, and 7 from Ø end at Þ.
constexpr std::array ALPHABETS{
    Alphabet{U'A', U'a', 26}, Alphabet{U'À', U'à', 23}, Alphabet{U'Ø', U'ø', 7},
    Alphabet{U'А', U'а', 32}, Alphabet{U'Ѐ', U'ѐ', 16},
};

// The two member pointers choose the direction. Lowering Ж (U+0416) gives 0x416 - 0x410 + 0x430 =
// 0x436, which is ж; a letter outside the table stays as it is.
std::string changeCase(std::string_view text, char32_t Alphabet::*from, char32_t Alphabet::*to) {
    std::u32string letters = decodeUtf8(text);
    for (char32_t& letter : letters) {
        for (const Alphabet& alphabet : ALPHABETS) {
            if (letter >= alphabet.*from && letter < alphabet.*from + alphabet.letters) {
                letter = letter - alphabet.*from + alphabet.*to;
                break;
            }
        }
    }
    return encodeUtf8(letters);
}

// Surrogates, 0xD800 to 0xDFFF, are no characters of their own.
bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// The text must not be empty. At least one byte is taken per call, which is what ends the loop in
// `decodeUtf8`.
char32_t takeCharacter(std::string_view& text) {
    // Rejects overlong forms: C0 AF would decode to 0x2F, which is below the 0x80 that two bytes
    // must reach.
    constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, two to four for a lead byte, and one
    // for a stray continuation byte.
    const auto length = static_cast<unsigned>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    char32_t code = lead & (0x7FU >> length);
    for (unsigned i = 1; i < length; ++i) {
        // The byte that breaks the sequence is left in the text, so E2 41 gives U+FFFD and then
        // "A".
        if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xC0U) != 0x80U) {
            return REPLACEMENT;
        }
        code = (code << 6U) | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return code >= SMALLEST_OF_LENGTH.at(length) && isCharacter(code) ? code : REPLACEMENT;
}

} // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at 0 every time and would loop forever, so it yields the whole
    // text as one piece.
    for (auto end = text.find(separator); !separator.empty() && end != std::string_view::npos;
         end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // The first piece is known by its address, not its content, so an empty first piece is
        // still followed by a separator.
        text.append(&piece == pieces.data() ? "" : separator).append(piece);
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string toLower(std::string_view text) {
    return changeCase(text, &Alphabet::firstUpper, &Alphabet::firstLower);
}

std::string toUpper(std::string_view text) {
    return changeCase(text, &Alphabet::firstLower, &Alphabet::firstUpper);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += takeCharacter(text);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> LEAD_BITS{0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t code : text) {
        code = isCharacter(code) ? code : REPLACEMENT;
        // The number of continuation bytes. U+20AC has two: the lead is 0xE0 | 0x2, and the bytes
        // are E2 82 AC.
        unsigned tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        bytes += static_cast<char>(LEAD_BITS.at(tail) | (code >> (6 * tail)));
        while (tail-- > 0) {
            bytes += static_cast<char>(0x80U | ((code >> (6 * tail)) & 0x3FU));
        }
    }
    return bytes;
}

} // namespace vavar
