/*
 * Puts a typed face on `StoreBase`, which does the keeping and the lookup through `IModel`
 * pointers. Calls go down to the base and the results are cast back to `Item`. The base in turn
 * calls the private overrides here to make an item and to announce that it came or went.
 */
#pragma once

#include "models/StoreBase.h"

namespace vavar::match3 {

/// A keyed collection of models of one class, in the order they were added. Walking it gives the
/// items, and each knows its key as its `prefix`.
template <class Item>
class Store : public StoreBase {
    // Wraps a position in the base's vector, so adding or removing an item during a walk can leave
    // it dangling.
    template <class Element>
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;

        Element& operator*() const { return static_cast<Element&>(**place); }
        Iterator operator++(int) { return {place++}; }
        Iterator& operator++() {
            ++place;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

        Items::const_iterator place;
    };

public:
    using StoreBase::StoreBase;

    [[nodiscard]] Item* get(int key) { return static_cast<Item*>(getItem(key)); }
    [[nodiscard]] Item* get(std::string_view key) { return static_cast<Item*>(getItem(key)); }
    [[nodiscard]] const Item* get(int key) const { return static_cast<const Item*>(getItem(key)); }
    [[nodiscard]] const Item* get(std::string_view key) const { return static_cast<const Item*>(getItem(key)); }

    Item* add(const std::optional<StoreKey>& key = {}, const Value& data = {}) {
        return static_cast<Item*>(addItem(key, data));
    }

    // The item comes back already disposed of, after `removeSignal` has fired; null if the key is
    // unknown. Ownership passes straight from one pointer to the other.
    std::unique_ptr<Item> remove(const StoreKey& key) {
        return std::unique_ptr<Item>(static_cast<Item*>(removeItem(key).release()));
    }

    [[nodiscard]] Iterator<Item> begin() { return {items().begin()}; }
    [[nodiscard]] Iterator<Item> end() { return {items().end()}; }
    [[nodiscard]] Iterator<const Item> begin() const { return {items().begin()}; }
    [[nodiscard]] Iterator<const Item> end() const { return {items().end()}; }

    void dispose() override {
        addSignal.removeAll();
        removeSignal.removeAll();
        StoreBase::dispose();
    }

    Signal<Item&> addSignal;
    Signal<Item&> removeSignal;

private:
    // Items come from here alone, which is what makes the unchecked casts in this class valid.
    [[nodiscard]] std::unique_ptr<IModel> makeItem() const final { return std::make_unique<Item>(); }
    void onAdded(IModel& item) final { addSignal.dispatch(static_cast<Item&>(item)); }
    void onRemoved(IModel& item) final { removeSignal.dispatch(static_cast<Item&>(item)); }
};

} // namespace vavar::match3
