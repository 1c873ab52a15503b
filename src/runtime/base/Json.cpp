#include "runtime/base/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace vavar {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t DEEPEST_NESTING = 128;
// Two bytes of text make a value, which takes some twenty times as much memory.
constexpr std::size_t MOST_VALUES = 1'000'000;

/// Builds a `Value` from the parser's events.
class ValueReader final : public Json::json_sax_t {
public:
    Value result;
    std::string problem;

    bool null() override { return add(nullptr); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t& /*text*/) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t& /*bytes*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return open(); }
    bool start_array(std::size_t /*size*/) override { return open(); }
    bool end_object() override { return add(ValueObject(close().members)); }
    bool end_array() override { return add(close().items); }

    bool key(string_t& name) override {
        _open.back().members.push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(std::size_t position, const std::string& /*token*/, const Json::exception& /*error*/) override {
        // The library's own message quotes the text, which may hold a token.
        problem = "malformed JSON at byte " + std::to_string(position);
        return false;
    }

private:
    struct Container {
        ValueArray items;
        std::vector<Member> members;
    };

    bool add(Value value) {
        if (++_values > MOST_VALUES) {
            problem = "JSON with too many values";
            return false;
        }
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().members.empty()) {
            _open.back().items.push_back(std::move(value));
        } else {
            _open.back().members.back().value = std::move(value);
        }
        return true;
    }

    bool open() {
        if (_open.size() == DEEPEST_NESTING) {
            problem = "JSON nested too deeply";
            return false;
        }
        _open.emplace_back();
        return true;
    }

    Container close() {
        Container container = std::move(_open.back());
        _open.pop_back();
        return container;
    }

    std::vector<Container> _open;
    std::size_t _values = 0;
};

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

Result<Value> parseJson(std::string_view text) {
    ValueReader reader;
    if (!Json::sax_parse(text, &reader)) {
        return Failure{reader.problem};
    }
    return std::move(reader.result);
}

std::string toJson(const Value& value, int indent) {
    return convert(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace vavar
