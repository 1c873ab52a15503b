/*
 * Takes addresses apart and converts text to and from percent-encoding. Both encoders share one
 * routine and differ only in the characters they keep; the form functions build on the component
 * versions, and split or join around them so that separators inside a name or value survive.
 */
#include "runtime/io/Url.h"

#include "runtime/base/Strings.h"

#include <fmt/core.h>

#include <charconv>
#include <filesystem>
#include <optional>

namespace vavar {
namespace {

constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";
constexpr std::string_view SEPARATORS = ";/?:@&=+$,#";
constexpr std::size_t ESCAPE_LENGTH = 3;

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The percent sign is in neither set: text
// that is already encoded is encoded again, "%20" to "%2520".
std::string percentEncode(std::string_view text, std::string_view alsoKept) {
    std::string encoded;
    for (const char byte : text) {
        if (UNRESERVED.find(byte) != std::string_view::npos || alsoKept.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::optional<char> leadingEscape(std::string_view text) {
    if (text.size() < ESCAPE_LENGTH || text.front() != '%') {
        return std::nullopt;
    }
    unsigned char byte = 0;
    const char* end = text.data() + ESCAPE_LENGTH;
    // Both digits must be used up: "%41" gives "A", but in "%4G" parsing stops at the G and the
    // text is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) {
        return std::nullopt;
    }
    return static_cast<char>(byte);
}

std::string decodeFormText(std::string_view text) {
    // Plus signs are replaced before the escapes are decoded, so that an escaped plus stays one:
    // "a%2Bb+c" gives "a+b c".
    return decodeUriComponent(replaceAll(text, "+", " "));
}

} // namespace

bool isWebAddress(std::string_view address) {
    const std::string start = toLower(address.substr(0, std::string_view("https://").size()));
    return start.starts_with("http://") || start == "https://";
}

std::string_view withoutQuery(std::string_view address) {
    return address.substr(0, address.find('?'));
}

std::string fileNameOf(std::string_view address) {
    return std::filesystem::path(withoutQuery(address)).stem().string();
}

std::string extensionOf(std::string_view address) {
    const std::string dotted = std::filesystem::path(withoutQuery(address)).extension().string();
    // The extension comes with its dot, which is cut off: "/img/3.ATF?v=1" gives "atf".
    return dotted.empty() ? dotted : toLower(dotted.substr(1));
}

std::string encodeUri(std::string_view text) {
    return percentEncode(text, SEPARATORS);
}

std::string encodeUriComponent(std::string_view text) {
    return percentEncode(text, {});
}

std::string decodeUriComponent(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto escaped = leadingEscape(text);
        decoded += escaped.value_or(text.front());
        // Moves past what was decoded, so nothing is decoded twice: "%2541" gives "%41", not "A".
        text.remove_prefix(escaped ? ESCAPE_LENGTH : 1);
    }
    return decoded;
}

std::string encodeForm(const FormFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(encodeUriComponent(name) + "=" + encodeUriComponent(value));
    }
    return join(pairs, "&");
}

FormFields decodeForm(std::string_view text) {
    FormFields fields;
    for (const std::string& pair : split(text, "&")) {
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            // Only the first equals sign divides: "a=b=c" has the value "b=c", and a bare "a" has
            // an empty one.
            const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
            fields.push_back({decodeFormText(pair.substr(0, equals)), decodeFormText(value)});
        }
    }
    return fields;
}

} // namespace vavar
