#pragma once

#include "models/EnumNames.h"
#include "runtime/base/Value.h"

#include <array>

namespace vavar::match3 {

class Unit;

enum class FieldType { INTEGER, UNSIGNED, REAL, BOOLEAN, TEXT, ARRAY, OBJECT, MODEL };

/// How one member of a record is read and written as plain data. Make it with `field`.
struct Field {
    std::string_view name;
    FieldType type;
    Value (*get)(const Unit&);
    void (*set)(Unit&, const Value&);
    void (*dispose)(Unit&);
};

/// The fields of a record class, sorted by name.
class FieldTable {
public:
    FieldTable(std::initializer_list<Field> fields);

    [[nodiscard]] const Field* find(std::string_view name) const;
    [[nodiscard]] auto begin() const { return _fields.begin(); }
    [[nodiscard]] auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

/// Converts a member to plain data and back. Specialise it to give a record a new kind of field.
template <class T>
struct PlainData;

template <class T, FieldType Type, auto Read>
struct PlainScalar {
    static constexpr FieldType TYPE = Type;
    static Value write(const T& member) { return member; }
    static void read(T& member, const Value& value) { member = static_cast<T>((value.*Read)()); }
};

template <>
struct PlainData<int> : PlainScalar<int, FieldType::INTEGER, &Value::toInt> {};
template <>
struct PlainData<unsigned> : PlainScalar<unsigned, FieldType::UNSIGNED, &Value::toInt> {};
template <>
struct PlainData<double> : PlainScalar<double, FieldType::REAL, &Value::toNumber> {};
template <>
struct PlainData<bool> : PlainScalar<bool, FieldType::BOOLEAN, &Value::toBool> {};
template <>
struct PlainData<std::string> : PlainScalar<std::string, FieldType::TEXT, &Value::toString> {};

template <>
struct PlainData<Value> {
    static constexpr FieldType TYPE = FieldType::OBJECT;
    static Value write(const Value& member) { return member; }
    static void read(Value& member, const Value& value) { member = value; }
};

/// An enum travels as its name; an unknown name reads as its first value.
template <class Enum>
requires std::is_enum_v<Enum>
struct PlainData<Enum> {
    static constexpr FieldType TYPE = FieldType::TEXT;
    static Value write(Enum member) { return nameOf(member); }
    static void read(Enum& member, const Value& value) { member = fromName<Enum>(value.toString()).value_or(Enum{}); }
};

/// A vector takes the length of the data; an array keeps its own.
template <class Sequence>
struct PlainSequence {
    using Element = PlainData<typename Sequence::value_type>;
    static constexpr FieldType TYPE = FieldType::ARRAY;

    static Value write(const Sequence& member) {
        Value list = Value::array();
        for (const auto& element : member) {
            list.push(Element::write(element));
        }
        return list;
    }

    static void read(Sequence& member, const Value& value) {
        if constexpr (requires { member.resize(0); }) {
            member.resize(value.items().size());
        }
        for (std::size_t i = 0; i < member.size(); ++i) {
            Element::read(member[i], value[i]);
        }
    }
};

template <class T>
struct PlainData<std::vector<T>> : PlainSequence<std::vector<T>> {};
template <class T, std::size_t Size>
struct PlainData<std::array<T, Size>> : PlainSequence<std::array<T, Size>> {};

template <class T>
concept NestedModel = requires(T& model, const Value& value) {
    model.updateData(value);
};

/// A record, store, hash or list is updated in place.
template <NestedModel Model>
struct PlainData<Model> {
    static constexpr FieldType TYPE = FieldType::MODEL;
    static Value write(const Model& member) { return member.data(); }
    static void read(Model& member, const Value& value) { member.updateData(value); }
};

template <auto Pointer>
struct FieldAccess;

template <class Record, class T, T Record::*Pointer>
struct FieldAccess<Pointer> {
    static constexpr FieldType TYPE = PlainData<T>::TYPE;

    static Value get(const Unit& unit) { return PlainData<T>::write(static_cast<const Record&>(unit).*Pointer); }
    static void set(Unit& unit, const Value& value) { PlainData<T>::read(static_cast<Record&>(unit).*Pointer, value); }

    static void dispose([[maybe_unused]] Unit& unit) {
        if constexpr (requires(T & member) { member.dispose(); }) {
            (static_cast<Record&>(unit).*Pointer).dispose();
        }
    }
};

/// One row of a record's table: `field<&Task::count>("count")`.
template <auto Pointer>
[[nodiscard]] Field field(std::string_view name) {
    using Access = FieldAccess<Pointer>;
    return {name, Access::TYPE, &Access::get, &Access::set, &Access::dispose};
}

} // namespace vavar::match3
