/*
 * Stores a JSON value in a variant and converts, looks up, edits, compares and measures it. Reads
 * go through `items` and `members`, which fall back to shared empty containers, and a failed
 * lookup returns one shared absent value, so lookups can be chained without checks. Writes go
 * through `editItems` and `editMembers`, which replace a value of another kind. An object is a
 * vector sorted by the rank of its keys, and its constructor and `at` both keep that order and
 * keep the keys unique.
 */
#include "runtime/base/Value.h"

#include "runtime/base/Json.h"
#include "runtime/base/Numbers.h"
#include "runtime/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <unordered_map>
#include <utility>

namespace vavar {
namespace {

// One static value, so that a failed lookup has something lasting to refer to.
const Value& absent() {
    static const Value value;
    return value;
}

/// Where a key sorts: a whole number by its value, all other keys together after those.
std::uint64_t rankOf(std::string_view key) {
    // Only the plain spelling of a number that fits 32 bits counts: "7" ranks as 7, while "07",
    // "-1", "4294967296" and "" rank last. The last rank is a 64-bit maximum, so no number can
    // equal it.
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), number);
    const bool whole = error == std::errc{} && end == key.end() && (key.size() == 1 || key.front() != '0');
    return whole ? number : std::numeric_limits<std::uint64_t>::max();
}

std::uint64_t rankOfMember(const Member& member) {
    return rankOf(member.key);
}

} // namespace

ValueObject::ValueObject() = default;

ValueObject::ValueObject(std::initializer_list<Member> members) : ValueObject(std::vector<Member>(members)) {}

ValueObject::ValueObject(std::vector<Member> members) {
    // So that the members take no more places than they fill, as a parsed object's should.
    _members.reserve(members.size());
    // Maps each key to its index in `_members`. The indices hold because sorting waits until the
    // loop is done.
    std::unordered_map<std::string, std::size_t> places;
    for (Member& member : members) {
        const auto [place, isNew] = places.try_emplace(member.key, _members.size());
        if (isNew) {
            _members.push_back(std::move(member));
        } else {
            // The first occurrence fixes the place and the last one the value: a=1, b=2, a=3
            // becomes a=3, b=2.
            _members[place->second].value = std::move(member.value);
        }
    }
    // The sort must be stable: keys that are not numbers all share one rank, and only stability
    // keeps them in the order they were added.
    std::ranges::stable_sort(_members, {}, rankOfMember);
}

const Value* ValueObject::find(std::string_view key) const {
    const auto member = std::ranges::find(_members, key, &Member::key);
    return member == _members.end() ? nullptr : &member->value;
}

Value* ValueObject::find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).find(key));
}

Value& ValueObject::at(std::string_view key) {
    if (Value* value = find(key)) {
        return *value;
    }
    // Relies on the members being sorted by rank. With keys "1", "10" and "a", a new "2" goes
    // after "1", and a new "b" goes to the end.
    const auto place = std::ranges::upper_bound(_members, rankOf(key), {}, rankOfMember);
    return _members.insert(place, {std::string(key), {}})->value;
}

bool ValueObject::erase(std::string_view key) {
    const auto member = std::ranges::find(_members, key, &Member::key);
    if (member == _members.end()) {
        return false;
    }
    _members.erase(member);
    return true;
}

std::size_t ValueObject::size() const {
    return _members.size();
}

bool ValueObject::empty() const {
    return _members.empty();
}

const Member* ValueObject::begin() const {
    return _members.data();
}

const Member* ValueObject::end() const {
    return _members.data() + _members.size();
}

bool ValueObject::operator==(const ValueObject& other) const {
    // Keys are unique, so with equal sizes it is enough to look up one side's members in the
    // other.
    return size() == other.size() && std::ranges::all_of(_members, [&](const Member& member) {
               const Value* twin = other.find(member.key);
               return twin && *twin == member.value;
           });
}

Value::Value() = default;
Value::Value(std::nullptr_t) : _data(nullptr) {}
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(ValueArray items) : _data(std::move(items)) {}
Value::Value(ValueObject members) : _data(std::move(members)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// The argument is a value of its own before the old data goes, so a value can be assigned one of
// its own members.
Value& Value::operator=(Value other) noexcept {
    _data = std::move(other._data);
    return *this;
}

Value Value::object(std::initializer_list<Member> members) {
    return ValueObject(members);
}

Value Value::array(std::initializer_list<Value> items) {
    return ValueArray(items);
}

bool Value::isAbsent() const {
    return std::holds_alternative<std::monostate>(_data);
}

bool Value::isNull() const {
    return std::holds_alternative<std::nullptr_t>(_data);
}

bool Value::isBool() const {
    return std::holds_alternative<bool>(_data);
}

bool Value::isNumber() const {
    return std::holds_alternative<double>(_data);
}

bool Value::isString() const {
    return std::holds_alternative<std::string>(_data);
}

bool Value::isArray() const {
    return std::holds_alternative<ValueArray>(_data);
}

bool Value::isObject() const {
    return std::holds_alternative<ValueObject>(_data);
}

bool Value::toBool() const {
    // Text is judged by its length before any number is read from it, so "0" is true.
    if (const auto* text = std::get_if<std::string>(&_data)) {
        return !text->empty();
    }
    const double number = toNumber();
    // Lists and objects read as NaN, so they are named here to come out true.
    return isArray() || isObject() || (number != 0 && !std::isnan(number));
}

double Value::toNumber() const {
    if (const auto* number = std::get_if<double>(&_data)) {
        return *number;
    }
    if (const auto* text = std::get_if<std::string>(&_data)) {
        return parseNumber(*text);
    }
    if (const auto* flag = std::get_if<bool>(&_data)) {
        return *flag ? 1 : 0;
    }
    // What remains is null, or else absent, a list or an object.
    return isNull() ? 0 : std::numeric_limits<double>::quiet_NaN();
}

std::int32_t Value::toInt() const {
    return toInt32(toNumber());
}

std::int64_t Value::toInt64() const {
    return vavar::toInt64(toNumber());
}

std::string Value::toString() const {
    if (const auto* text = std::get_if<std::string>(&_data)) {
        return *text;
    }
    if (isNumber()) {
        return numberToText(toNumber());
    }
    if (isArray()) {
        std::vector<std::string> texts;
        // Items are converted recursively, so nested lists flatten and null leaves a gap:
        // [1,[2,null],3] gives "1,2,,3".
        std::ranges::transform(items(), std::back_inserter(texts), &Value::toString);
        return join(texts, ",");
    }
    // Only booleans and objects get as far as the JSON writer.
    return hasValue() ? toJson(*this) : "";
}

std::string Value::stringOr(std::string_view fallback) const {
    return hasValue() ? toString() : std::string(fallback);
}

const ValueArray& Value::items() const {
    static const ValueArray none;
    return isArray() ? std::get<ValueArray>(_data) : none;
}

const ValueObject& Value::members() const {
    static const ValueObject none;
    return isObject() ? std::get<ValueObject>(_data) : none;
}

std::size_t Value::size() const {
    // Text, numbers and other plain values have size 0, since `members` is empty for them.
    return isArray() ? items().size() : members().size();
}

const Value& Value::operator[](std::string_view key) const {
    const Value* member = members().find(key);
    return member ? *member : absent();
}

const Value& Value::operator[](std::size_t index) const {
    return index < items().size() ? items()[index] : absent();
}

// The new value is held apart from this object, so it may be a copy of one of its members even
// though `at` can move them all.
Value& Value::set(std::string_view key, Value value) {
    return at(key) = std::move(value);
}

// Unlike `operator[]`, this adds a missing key, so it is not for mere looking.
Value& Value::at(std::string_view key) {
    return editMembers().at(key);
}

Value& Value::push(Value item) {
    return editItems().emplace_back(std::move(item));
}

// Whatever else the value held is discarded: pushing to a text or an object leaves a list with
// just the new item. `editMembers` does likewise for objects.
ValueArray& Value::editItems() {
    return isArray() ? std::get<ValueArray>(_data) : _data.emplace<ValueArray>();
}

ValueObject& Value::editMembers() {
    return isObject() ? std::get<ValueObject>(_data) : _data.emplace<ValueObject>();
}

bool Value::erase(std::string_view key) {
    // The kind is checked first, because `editMembers` would turn a list or a text into an empty
    // object.
    return isObject() && editMembers().erase(key);
}

bool Value::operator==(const Value& other) const {
    // The kinds must match too, so absent differs from null. NaN equals nothing, so a value that
    // contains it differs even from its own copy.
    return _data == other._data;
}

void Value::assign(bool flag) {
    _data = flag;
}

// Every number is held as a double, so whole numbers beyond 2^53 may lose their last digits.
void Value::assign(double number) {
    _data = number;
}

namespace {

/// What the allocator takes for a block of so many bytes: a word of its own, the whole rounded up to
/// 16 bytes, and 32 at the least.
constexpr std::size_t heapBlock(std::size_t bytes) {
    constexpr std::size_t WORD = 8;
    constexpr std::size_t ALIGNMENT = 16;
    constexpr std::size_t SMALLEST = 32;
    // For example, 24 bytes take 32, 25 take 48 and 100 take 112.
    return std::max(SMALLEST, (bytes + WORD + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT);
}

std::size_t heapOf(const std::string& text) {
    // A short text lives inside the string itself.
    const auto* inside = reinterpret_cast<const char*>(&text);
    const bool onHeap = text.data() < inside || text.data() >= inside + sizeof(std::string);
    // The extra byte is the terminating zero, which the capacity leaves out: a capacity of 31 asks
    // for 32 bytes and takes 48.
    return onHeap ? heapBlock(text.capacity() + 1) : 0;
}

} // namespace

std::size_t ValueObject::capacity() const {
    return _members.capacity();
}

std::size_t Value::footprint() const {
    // What a list or an object holds on the heap is its places, filled or not, and what their
    // values hold in turn.
    std::size_t bytes = sizeof(Value);
    if (const auto* text = std::get_if<std::string>(&_data)) {
        bytes += heapOf(*text);
    } else if (const auto* list = std::get_if<ValueArray>(&_data); list && list->capacity() > 0) {
        // A list without places has no block, but `heapBlock(0)` would still give 32, hence the
        // check of the capacity.
        bytes += heapBlock(list->capacity() * sizeof(Value));
        for (const Value& item : *list) {
            // The item's own place is already counted in the block above, so only what it holds
            // beyond that is added.
            bytes += item.footprint() - sizeof(Value);
        }
    } else if (const auto* object = std::get_if<ValueObject>(&_data); object && object->capacity() > 0) {
        bytes += heapBlock(object->capacity() * sizeof(Member));
        for (const auto& [key, member] : *object) {
            // The key's string object and the value both lie within the `Member`, so just their
            // heap blocks are added.
            bytes += heapOf(key) + member.footprint() - sizeof(Value);
        }
    }
    return bytes;
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    // Absent has no JSON form, so it gets a text of its own.
    return stream << (value.isAbsent() ? "(absent)" : toJson(value));
}

} // namespace vavar
