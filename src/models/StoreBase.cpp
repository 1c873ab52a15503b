/*
 * Keeps the items in a vector in the order of adding, and beside it a table of plain pointers for
 * keys that are small numbers. Adding and removing must change both, because a numeric key is
 * looked up in the table alone. `updateData` turns each entry of its data into an add, an update
 * or a removal. Later changes of an item are passed on through the store's own `changeSignal`.
 */
#include "models/StoreBase.h"

#include <algorithm>
#include <charconv>

namespace vavar::match3 {

IModel* StoreBase::getItem(std::string_view key) const {
    const auto index = indexOf(key);
    return index ? getItem(static_cast<int>(*index)) : search(key);
}

IModel* StoreBase::addItem(const std::optional<StoreKey>& key, const Value& data) {
    std::string name = key ? key->text : std::to_string(takeNextId());
    // A taken key is refused before an item is made, so nothing has to be undone.
    if (getItem(name)) {
        return nullptr;
    }
    IModel& item = *_items.emplace_back(makeItem());
    // The index comes first because the next line moves the name away. Both precede `init` and
    // `onAdded`, so listeners can already find the item by its key.
    setIndex(name, &item);
    item.setPrefix(std::move(name));
    if (data.hasValue()) {
        item.updateData(data);
    }
    item.init();
    onAdded(item);
    const Owner* owner = this;
    // Connected last, so what changes while the item is filled, initialised and announced is not
    // reported as a change of the store.
    item.changeSignal.add(
        {owner, [this](IModel& changed, const FieldNames& names) { changeSignal.dispatch(changed, names); }});
    return &item;
}

std::unique_ptr<IModel> StoreBase::removeItem(const StoreKey& key) {
    // For an unknown key this searches for a null pointer, which the vector never holds, and so
    // ends at `end()`.
    const auto place = std::ranges::find(_items, getItem(key.text), &std::unique_ptr<IModel>::get);
    if (place == _items.end()) {
        return nullptr;
    }
    std::unique_ptr<IModel> item = std::move(*place);
    _items.erase(place);
    setIndex(key.text, nullptr);
    // The item has left both the vector and the index but is not yet disposed of, so listeners can
    // still read it.
    onRemoved(*item);
    item->dispose();
    return item;
}

void StoreBase::removeAll() {
    // Walks a copy of the keys, since each removal shrinks the vector.
    for (const std::string& key : keys()) {
        removeItem(key);
    }
}

std::vector<std::string> StoreBase::keys() const {
    std::vector<std::string> keys;
    keys.reserve(_items.size());
    for (const auto& item : _items) {
        keys.push_back(item->prefix());
    }
    return keys;
}

Value StoreBase::data() const {
    Value data = Value::object();
    for (const auto& item : _items) {
        data.set(item->prefix(), item->data());
    }
    return data;
}

void StoreBase::updateData(const Value& data) {
    for (const auto& [key, value] : data.members()) {
        IModel* item = getItem(key);
        if (!item) {
            // A null for an unknown key also lands here and adds an item that is given no data.
            addItem(key, value);
        } else if (value.hasValue()) {
            item->updateData(value);
        } else {
            removeItem(key);
        }
    }
}

void StoreBase::dispose() {
    for (const auto& item : _items) {
        item->dispose();
    }
}

// "7" is a number, but "07" is a name of its own.
std::optional<std::size_t> StoreBase::indexOf(std::string_view key) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // "12" gives 12 and "0" gives 0, while "12a" stops short of the end and "" fails to parse.
    // Such keys, and numbers from 1048576 up, are left to `search`.
    const bool isNumber = error == std::errc{} && end == key.data() + key.size() && (key.size() == 1 || key[0] != '0');
    return isNumber && number < INDEXED_KEYS ? std::optional(number) : std::nullopt;
}

IModel* StoreBase::search(const StoreKey& key) const {
    const auto found = std::ranges::find(_items, key.text, &IModel::prefix);
    return found == _items.end() ? nullptr : found->get();
}

int StoreBase::takeNextId() {
    // With 0 and 1 taken and `nextId` at 0, this returns 2 and leaves 3.
    while (getItem(nextId)) {
        ++nextId;
    }
    return nextId++;
}

void StoreBase::setIndex(std::string_view key, IModel* item) {
    if (const auto index = indexOf(key)) {
        // Gaps are filled with null: key 5 in an empty table makes six slots. The table never
        // shrinks.
        _byNumber.resize(std::max(_byNumber.size(), *index + 1));
        _byNumber[*index] = item;
    }
}

} // namespace vavar::match3
