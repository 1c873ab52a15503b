#pragma once

#include "core/data/DataValueObjectContainer.h"

namespace vavar {

/// One goal of a quest, and how far the player has got.
class UserQuestItemData final : public DataValueObjectContainer {
public:
    /// One of the `QuestType` numbers.
    [[nodiscard]] int itemType() const { return _itemType; }
    [[nodiscard]] int itemId() const { return _itemId; }
    [[nodiscard]] int count() const { return _count; }
    [[nodiscard]] int currentCount() const { return _currentCount; }

    /// Unique within a quest: "10:13".
    [[nodiscard]] std::string id() const;
    /// The goal's text for a post, if the locale has one.
    [[nodiscard]] std::optional<std::string> description() const;

protected:
    void deserialize(const Value& input) override;

private:
    int _itemType = 0;
    int _itemId = 0;
    int _count = 0;
    int _currentCount = 0;
};

} // namespace vavar
