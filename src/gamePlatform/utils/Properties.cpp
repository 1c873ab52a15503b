/*
 * Turns the bytes of a property file into a table and answers lookups from it. The bytes are first
 * brought to UTF-8, then cut into lines that are trimmed, filtered and joined where a value
 * continues. Escapes are replaced only once a value is complete. The lookups differ only in how
 * they treat a missing key: nothing, a fallback or an exception.
 */
#include "gamePlatform/utils/Properties.h"

#include "runtime/base/Errors.h"
#include "runtime/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace vavar {

namespace {

constexpr std::u32string_view WHITE_SPACE = U" \t\f\v\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008"
                                            U"\u2009\u200A\u2028\u2029\u202F\u205F\u3000\uFEFF";

/// Each is applied to the whole value in turn, so their order matters.
constexpr std::pair<std::string_view, std::string_view> ESCAPES[] = {
    {"\\t", "\t"}, {"\\n", "\n"}, {"\\r", "\r"}, {"\\\"", "\""}, {"\\\\", "\\"}, {"\\'", "'"}, {"\\f", "\f"},
};

// Works on code points, since much of the white space takes several bytes in UTF-8. For blank text
// the search gives `npos`, and the erase clears everything.
std::string trimStart(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    return encodeUtf8(letters.erase(0, letters.find_first_not_of(WHITE_SPACE)));
}

// For blank text `npos + 1` wraps to 0, so everything is erased.
std::string trimEnd(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    return encodeUtf8(letters.erase(letters.find_last_not_of(WHITE_SPACE) + 1));
}

/// Appends one UTF-16 unit, joining it to the one before if the two are a surrogate pair.
void appendUnit(std::u32string& text, char32_t unit) {
    constexpr char32_t HIGH = 0xD800;
    constexpr char32_t LOW = 0xDC00;
    constexpr char32_t RANGE = 0x400;
    // The subtractions are unsigned: a unit below the range wraps to a huge number, so one
    // comparison checks both bounds. D83D followed by DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 =
    // 0x1F600.
    if (!text.empty() && text.back() - HIGH < RANGE && unit - LOW < RANGE) {
        text.back() = 0x10000 + (text.back() - HIGH) * RANGE + (unit - LOW);
    } else {
        text.push_back(unit);
    }
}

std::string decode(std::string_view bytes) {
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    if (!bigEndian && !bytes.starts_with("\xFF\xFE")) {
        return std::string(bytes);
    }
    std::u32string text;
    // Starts behind the two bytes of the mark; an odd byte at the end is dropped.
    for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        appendUnit(text, bigEndian ? first << 8 | second : second << 8 | first);
    }
    return encodeUtf8(text);
}

std::string unescape(std::string value) {
    for (const auto& [escape, character] : ESCAPES) {
        value = replaceAll(value, escape, character);
    }
    constexpr std::size_t DIGITS = 4;
    const std::u32string letters = decodeUtf8(value);
    std::u32string result;
    for (std::size_t at = 0; at < letters.size(); ++at) {
        if (letters.compare(at, 2, U"\\u") != 0) {
            result.push_back(letters[at]);
            continue;
        }
        // Two letters have just matched, so `at + 2` is at most the length and `substr` cannot
        // throw, even when digits are lacking.
        const std::string digits = encodeUtf8(letters.substr(at + 2, DIGITS));
        unsigned code = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
        appendUnit(result, code);
        at += DIGITS + 1;
    }
    return encodeUtf8(result);
}

/// An apostrophe hides the character after it.
std::size_t findSeparator(std::string_view line) {
    // In "a'=b=c" the first "=" is hidden, so the key is "a'=b" and the value "c". The apostrophe
    // stays in the key.
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '\'') {
            ++at;
        } else if (line[at] == ':' || line[at] == '=' || line[at] == '\t') {
            return at;
        }
    }
    return line.size();
}

} // namespace

Properties Properties::fromBytes(std::string_view bytes) {
    Table table;
    std::string key;
    std::string value;
    bool continues = false;
    // A "\r\n" becomes two line breaks; the empty line between them is skipped below.
    for (const std::string& rawLine : split(replaceAll(decode(bytes), "\r", "\n"), "\n")) {
        const std::string line = trimStart(trimEnd(rawLine));
        // Comes before the check for a continued value, so blank lines and comments inside one are
        // passed over: "a=1\", "# note", "2" gives "12".
        if (line.empty() || line.starts_with('#') || line.starts_with('!')) {
            continue;
        }
        if (continues) {
            value += line;
        } else {
            const std::size_t separator = findSeparator(line);
            key = trimEnd(line.substr(0, separator));
            // A line without a separator is all key; the `min` keeps the start within the line,
            // and the value is empty.
            value = trimStart(line.substr(std::min(separator + 1, line.size())));
        }
        continues = value.ends_with('\\');
        if (continues) {
            value.pop_back();
        } else {
            // A repeated key keeps its last value.
            table[key] = unescape(value);
        }
    }
    return Properties(std::move(table));
}

std::optional<std::string> Properties::getValueOrDefault(std::string_view key) const {
    const auto found = _table.find(key);
    return found == _table.end() ? std::nullopt : std::optional(found->second);
}

std::string Properties::getValueOrDefault(std::string_view key, std::string_view fallback) const {
    return getValueOrDefault(key).value_or(std::string(fallback));
}

// The reference points into the table, so it must not outlive this object.
const std::string& Properties::getValueOrDie(std::string_view key) const {
    const auto found = _table.find(key);
    if (found == _table.end()) {
        throw Error(fmt::format("Property with key: {} not found", key));
    }
    return found->second;
}

} // namespace vavar
