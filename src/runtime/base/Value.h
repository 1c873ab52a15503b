#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vavar {

class Value;
struct Member;

using ValueArray = std::vector<Value>;

/// The members of a JSON object. Keys that are whole numbers come first, in numeric order; the
/// others keep the order they were added in. Adding a key invalidates references to members.
class ValueObject {
public:
    ValueObject();
    ValueObject(std::initializer_list<Member> members);
    /// Of members with the same key, the last value holds.
    explicit ValueObject(std::vector<Member> members);

    [[nodiscard]] const Value* find(std::string_view key) const;
    [[nodiscard]] Value* find(std::string_view key);
    /// The member, added as absent if there is none yet.
    Value& at(std::string_view key);
    bool erase(std::string_view key);

    [[nodiscard]] std::size_t size() const;
    /// The places that the members have, filled or not.
    [[nodiscard]] std::size_t capacity() const;
    [[nodiscard]] bool empty() const;
    [[nodiscard]] const Member* begin() const;
    [[nodiscard]] const Member* end() const;

    /// The order of the keys does not matter.
    bool operator==(const ValueObject& other) const;

private:
    std::vector<Member> _members;
};

/// Parsed JSON, with the one set of coercions that the game uses at its edges. A default value
/// is absent, which differs from null and from empty. Reading never throws: what is not there
/// reads as absent. Copies are deep.
class Value {
public:
    Value();
    Value(std::nullptr_t);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(ValueArray items);
    Value(ValueObject members);

    template <class Number>
    requires std::is_arithmetic_v<Number> Value(Number number) : Value() {
        if constexpr (std::same_as<Number, bool>) {
            assign(number);
        } else {
            assign(static_cast<double>(number));
        }
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// `Value::object({{"id", 7}, {"tags", Value::array({"a", "b"})}})`
    [[nodiscard]] static Value object(std::initializer_list<Member> members = {});
    [[nodiscard]] static Value array(std::initializer_list<Value> items = {});

    [[nodiscard]] bool isAbsent() const;
    [[nodiscard]] bool isNull() const;
    /// Neither absent nor null.
    [[nodiscard]] bool hasValue() const { return !isAbsent() && !isNull(); }
    [[nodiscard]] bool isBool() const;
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isString() const;
    [[nodiscard]] bool isArray() const;
    [[nodiscard]] bool isObject() const;

    /// False for absent, null, false, 0, NaN and "". An empty list or object is true.
    [[nodiscard]] bool toBool() const;
    /// Null is 0 and text is read by `parseNumber`; absent, lists and objects are NaN.
    [[nodiscard]] double toNumber() const;
    [[nodiscard]] std::int32_t toInt() const;
    [[nodiscard]] std::int64_t toInt64() const;
    /// Absent and null give ""; a list gives its items joined by commas, an object its JSON.
    [[nodiscard]] std::string toString() const;

    /// As above, but the fallback stands in for absent and null.
    [[nodiscard]] bool boolOr(bool fallback) const { return hasValue() ? toBool() : fallback; }
    [[nodiscard]] double numberOr(double fallback) const { return hasValue() ? toNumber() : fallback; }
    [[nodiscard]] std::int32_t intOr(std::int32_t fallback) const { return hasValue() ? toInt() : fallback; }
    [[nodiscard]] std::string stringOr(std::string_view fallback) const;

    /// Empty unless this is a list, or an object.
    [[nodiscard]] const ValueArray& items() const;
    [[nodiscard]] const ValueObject& members() const;
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] bool has(std::string_view key) const { return !(*this)[key].isAbsent(); }
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

    /// These turn the value into an object, or a list, if it is not one yet.
    Value& set(std::string_view key, Value value);
    Value& at(std::string_view key);
    Value& push(Value item);
    ValueArray& editItems();
    ValueObject& editMembers();
    bool erase(std::string_view key);

    /// Strict: 1 and "1" differ.
    bool operator==(const Value& other) const;

    /// The bytes of memory that the value takes: its own place, and the blocks that its texts, lists
    /// and objects hold on the heap, with every place that they have, filled or not. Parsed JSON
    /// may take many times the size of its text.
    [[nodiscard]] std::size_t footprint() const;

private:
    void assign(bool flag);
    void assign(double number);

    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, ValueArray, ValueObject> _data;
};

struct Member {
    std::string key;
    Value value;
};

/// Writes the value as JSON.
std::ostream& operator<<(std::ostream& stream, const Value& value);

} // namespace vavar
