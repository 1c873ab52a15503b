#pragma once

#include "gamePlatform/data/OutsideRecords.h"
#include "gamePlatform/data/quests/UserQuestData.h"

#include <map>

namespace vavar {

/// A player's quests. They come from the quest service and are never saved. Reading an answer ends
/// with a "change" that does not bubble.
class UserQuestCollection final : public DataValueObjectContainer {
public:
    using Filter = bool (*)(const UserQuestData* quest);

    /// The quests of a service's answer.
    static constexpr OutsideRecords RECORDS{.name = "quests", .identKey = "id", .numberedIdents = true};
    /// The most quests that one answer gives and that the player holds: far more than the service
    /// offers at a time, and few enough to read, ask the details of and show within a frame. A
    /// service that lists more, at once or over many answers, costs one line.
    static constexpr std::size_t MOST_QUESTS = 100;

    [[nodiscard]] static bool isNew(const UserQuestData* quest) { return quest->isNew(); }
    [[nodiscard]] static bool isCompleted(const UserQuestData* quest) {
        return quest->state() == UserQuestState::COMPLETED;
    }
    [[nodiscard]] static bool isUnrewarded(const UserQuestData* quest) {
        return quest->state() != UserQuestState::REWARDED;
    }
    [[nodiscard]] static bool isCrossQuest(const UserQuestData* quest) { return quest->isCrossQuest(); }
    [[nodiscard]] static bool isNonCrossQuest(const UserQuestData* quest) { return !quest->isCrossQuest(); }

    UserQuestData* getOrCreateQuestById(int id, bool markAsNew = false);
    /// The ids of the quests that the last answer read, once each, in its order.
    [[nodiscard]] const std::vector<int>& lastRead() const { return _lastRead; }
    /// The quests that pass every one of the filters, by id.
    [[nodiscard]] std::vector<Ref<UserQuestData>> toArray(std::initializer_list<Filter> filters = {}) const;

    /// While this is set, the quests that a read brings for the first time are new.
    [[nodiscard]] bool markAddedQuestsAsNew() const { return _markAddedQuestsAsNew; }
    void setMarkAddedQuestsAsNew(bool mark) { _markAddedQuestsAsNew = mark; }

protected:
    void deserialize(const Value& input) override;

private:
    bool _markAddedQuestsAsNew = false;
    std::map<int, Ref<UserQuestData>> _questById;
    std::vector<int> _lastRead;
};

} // namespace vavar
