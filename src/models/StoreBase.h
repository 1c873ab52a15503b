#pragma once

#include "models/IModel.h"

#include <optional>

namespace vavar::match3 {

/// A key of a store. It is text; a number stands for its decimal text.
struct StoreKey {
    StoreKey(int number) : text(std::to_string(number)) {}
    StoreKey(const char* name) : text(name) {}
    StoreKey(std::string_view name) : text(name) {}
    StoreKey(std::string name) : text(std::move(name)) {}

    std::string text;
};

/// The half of `Store` that does not depend on the class of its items.
class StoreBase : public IModel, private Owner {
public:
    using IModel::IModel;

    [[nodiscard]] IModel* getItem(std::string_view key) const;
    /// In constant time for the small numbers that stores count out themselves.
    [[nodiscard]] IModel* getItem(int key) const {
        const auto index = static_cast<std::size_t>(key);
        return index < INDEXED_KEYS ? (index < _byNumber.size() ? _byNumber[index] : nullptr) : search(key);
    }

    /// Without a key, takes the first free number from `nextId` on. Null if the key is taken.
    IModel* addItem(const std::optional<StoreKey>& key = {}, const Value& data = {});
    /// Null if there is no such item.
    std::unique_ptr<IModel> removeItem(const StoreKey& key);
    void removeAll();

    [[nodiscard]] int length() const { return static_cast<int>(_items.size()); }
    /// In the order of adding.
    [[nodiscard]] std::vector<std::string> keys() const;

    [[nodiscard]] Value data() const override;
    /// Updates the items that exist and adds the others; null removes an item that exists.
    void updateData(const Value& data) override;
    void dispose() override;

    int nextId = 0;

protected:
    using Items = std::vector<std::unique_ptr<IModel>>;

    [[nodiscard]] const Items& items() const { return _items; }

private:
    static constexpr std::size_t INDEXED_KEYS = 1U << 20U;

    [[nodiscard]] virtual std::unique_ptr<IModel> makeItem() const = 0;
    virtual void onAdded(IModel& item) = 0;
    virtual void onRemoved(IModel& item) = 0;

    [[nodiscard]] static std::optional<std::size_t> indexOf(std::string_view key);
    [[nodiscard]] IModel* search(const StoreKey& key) const;
    [[nodiscard]] int takeNextId();
    void setIndex(std::string_view key, IModel* item);

    Items _items;
    std::vector<IModel*> _byNumber;
};

} // namespace vavar::match3
