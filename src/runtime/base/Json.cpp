#include "runtime/base/Json.h"

#include "runtime/base/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vavar {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t DEEPEST_NESTING = 128;
// Two bytes of text make a value, which takes some twenty times as much memory.
constexpr std::size_t MOST_VALUES = 1'000'000;
/// Every whole number up to this size has a double of its own. A larger one, such as a letter's id
/// of 64 bits, is kept as its digits: read as a number it is what it was, and as text it names what
/// its sender meant.
constexpr std::int64_t EXACT_WHOLE = std::int64_t{1} << 53;

/// Builds a `Value` from the parser's events, of the members that `keep` takes, if it is given.
class ValueReader final : public Json::json_sax_t {
public:
    explicit ValueReader(const JsonKeep* keep = nullptr) : _keep(keep) {}

    Value result;
    std::string problem;
    /// The text broke off inside a string, which may be one that can be mended.
    bool brokeInString = false;

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override {
        return number >= -EXACT_WHOLE && number <= EXACT_WHOLE ? add(number) : add(std::to_string(number));
    }
    bool number_unsigned(number_unsigned_t number) override {
        return number <= static_cast<number_unsigned_t>(EXACT_WHOLE) ? add(number) : add(std::to_string(number));
    }
    bool number_float(number_float_t number, const string_t& text) override {
        // Digits alone come here only when they are too many for 64 bits.
        const bool digits =
            !text.empty() && std::ranges::all_of(text.substr(text.starts_with('-') ? 1 : 0),
                                                 [](char digit) { return digit >= '0' && digit <= '9'; });
        return digits ? add(text) : add(number);
    }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t& /*bytes*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return open(true); }
    bool start_array(std::size_t /*size*/) override { return open(false); }
    bool end_object() override { return _passing ? passed(-1) : add(ValueObject(close().members)); }
    bool end_array() override {
        if (_passing) {
            return passed(-1);
        }
        ValueArray items = std::move(close().items);
        // A list grows by doubling as it is read; what is kept takes no more than it holds.
        items.shrink_to_fit();
        return add(std::move(items));
    }

    bool key(string_t& name) override {
        if (_passing) {
            return true;
        }
        if (_keep && !keeps(name)) {
            _passing = 0;
            return true;
        }
        _open.back().members.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const Json::exception& /*error*/) override {
        // The library's own message quotes the text, which may hold a token.
        problem = "malformed JSON at byte " + std::to_string(position);
        brokeInString = token.starts_with('"');
        return false;
    }

private:
    struct Container {
        bool isObject = false;
        ValueArray items;
        std::vector<Member> members;
    };

    bool add(Value value) {
        if (_passing) {
            return passed(0);
        }
        if (++_values > MOST_VALUES) {
            problem = "JSON with too many values";
            return false;
        }
        if (_open.empty()) {
            result = std::move(value);
        } else if (!_open.back().isObject) {
            _open.back().items.push_back(std::move(value));
        } else {
            _open.back().members.back().value = std::move(value);
        }
        return true;
    }

    bool open(bool isObject) {
        if (_passing) {
            return passed(1);
        }
        if (_open.size() == DEEPEST_NESTING) {
            problem = "JSON nested too deeply";
            return false;
        }
        _open.push_back({.isObject = isObject});
        return true;
    }

    Container close() {
        Container container = std::move(_open.back());
        _open.pop_back();
        return container;
    }

    /// Whether the member of that name, in the innermost object, is built.
    bool keeps(std::string_view name) {
        _keys.clear();
        for (const Container& container : _open) {
            if (container.isObject && &container != &_open.back()) {
                _keys.emplace_back(container.members.back().key);
            }
        }
        _keys.push_back(name);
        return (*_keep)(_keys);
    }

    /// One step of a member that is read past: into a list or an object, out of one, or a value.
    bool passed(int step) {
        *_passing += step;
        if (*_passing == 0) {
            _passing.reset();
        }
        return true;
    }

    const JsonKeep* _keep;
    std::vector<Container> _open;
    std::vector<std::string_view> _keys;
    /// While a member that is not kept is read past: how deep inside it the reading is.
    std::optional<std::ptrdiff_t> _passing;
    std::size_t _values = 0;
};

constexpr std::string_view REPLACEMENT_ESCAPE = "\\ufffd";

/// The UTF-16 unit of the escape "\\uXXXX" at that place, if there is one.
std::optional<unsigned> escapedUnit(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) != "\\u" || text.size() < at + 6) {
        return std::nullopt;
    }
    unsigned unit = 0;
    for (const char digit : text.substr(at + 2, 4)) {
        const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                          : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                          : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                         : -1;
        if (value < 0) {
            return std::nullopt;
        }
        unit = unit * 16 + static_cast<unsigned>(value);
    }
    return unit;
}

bool isHighSurrogate(std::optional<unsigned> unit) {
    return unit && *unit >= 0xD800 && *unit <= 0xDBFF;
}
bool isLowSurrogate(std::optional<unsigned> unit) {
    return unit && *unit >= 0xDC00 && *unit <= 0xDFFF;
}

/// The text with U+FFFD for each surrogate escape that is not half of a pair and each malformed
/// UTF-8 sequence inside its strings, or nothing when it has none. Servers that cut names in
/// UTF-16, or byte by byte, send such strings, and one of them must not cost the whole answer.
std::optional<std::string> withReplacements(std::string_view text) {
    std::string mended;
    mended.reserve(text.size());
    bool changed = false;
    bool inString = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const char byte = text[at];
        if (!inString || byte == '"') {
            inString = inString != (byte == '"');
            mended += byte;
            ++at;
        } else if (const auto unit = escapedUnit(text, at); isHighSurrogate(unit) || isLowSurrogate(unit)) {
            const bool paired = isHighSurrogate(unit) && isLowSurrogate(escapedUnit(text, at + 6));
            mended += paired ? text.substr(at, 12) : REPLACEMENT_ESCAPE;
            changed = changed || !paired;
            at += paired ? 12 : 6;
        } else if (byte == '\\') {
            mended += text.substr(at, 2);
            at += 2;
        } else if (static_cast<unsigned char>(byte) < 0x80) {
            mended += byte;
            ++at;
        } else {
            // ASCII bytes are never part of a longer sequence, so a run of the others can be
            // mended on its own.
            std::size_t end = at;
            while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) {
                ++end;
            }
            const std::string_view run = text.substr(at, end - at);
            const std::string readable = encodeUtf8(decodeUtf8(run));
            changed = changed || readable != run;
            mended += readable;
            at = end;
        }
    }
    return changed ? std::optional(std::move(mended)) : std::nullopt;
}

Result<Value> parseStrictly(std::string_view text, bool& brokeInString, const JsonKeep* keep = nullptr) {
    ValueReader reader(keep);
    if (!Json::sax_parse(text, &reader)) {
        brokeInString = reader.brokeInString;
        return Failure{reader.problem};
    }
    return std::move(reader.result);
}

Json convert(const Value& value) {
    if (value.isObject()) {
        Json::object_t members;
        for (const auto& [key, member] : value.members()) {
            if (!member.isAbsent()) {
                members.emplace_back(key, convert(member));
            }
        }
        return members;
    }
    if (value.isArray()) {
        Json::array_t items;
        std::ranges::transform(value.items(), std::back_inserter(items), convert);
        return items;
    }
    if (value.isNumber()) {
        const double number = value.toNumber();
        const bool whole = std::abs(number) <= 0x1p53 && number == std::trunc(number);
        return whole ? Json(value.toInt64()) : Json(number);
    }
    if (value.isString()) {
        return value.toString();
    }
    return value.isBool() ? Json(value.toBool()) : Json();
}

} // namespace

namespace {

Result<Value> parseMending(std::string_view text, const JsonKeep* keep) {
    bool brokeInString = false;
    Result<Value> value = parseStrictly(text, brokeInString, keep);
    // Only a text that fails is looked at again, so a sound one costs no copy.
    if (!value && brokeInString) {
        if (const std::optional<std::string> mended = withReplacements(text)) {
            return parseStrictly(*mended, brokeInString, keep);
        }
    }
    return value;
}

} // namespace

Result<Value> parseJson(std::string_view text) {
    return parseMending(text, nullptr);
}

Result<Value> parseJson(std::string_view text, const JsonKeep& keep) {
    return parseMending(text, &keep);
}

std::string toJson(const Value& value, int indent) {
    return convert(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace vavar
