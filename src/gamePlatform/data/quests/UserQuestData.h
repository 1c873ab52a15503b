#pragma once

#include "gamePlatform/data/proto/RewardPrototypeData.h"
#include "gamePlatform/data/quests/UserQuestItemData.h"

namespace vavar {

/// `COMPLETED` is done but with the reward not yet taken.
enum class UserQuestState { STARTED = 1, COMPLETED = 2, REWARDED = 3 };

/// One quest as the quest service tells it. Every read ends with a "change" that does not bubble.
class UserQuestData final : public DataValueObjectContainer {
public:
    explicit UserQuestData(int id = 0, bool isNew = false) : _id(id), _isNew(isNew) {}

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] UserQuestState state() const { return _state; }
    [[nodiscard]] double started() const { return _started; }
    /// The player has not looked at it yet.
    [[nodiscard]] bool isNew() const { return _isNew; }
    void setIsNew(bool isNew) { _isNew = isNew; }
    /// Quests of one state are listed by this, highest first.
    [[nodiscard]] int order() const;

    /// In the order they were first read.
    [[nodiscard]] std::vector<Ref<UserQuestItemData>> items() const { return childrenOf<UserQuestItemData>(); }
    [[nodiscard]] UserQuestItemData* getItemByUID(int type, int itemId) const;
    [[nodiscard]] const RewardPrototypeData& reward() const { return _reward; }

    [[nodiscard]] const std::string& title() const { return _title; }
    [[nodiscard]] const std::string& description() const { return _description; }
    [[nodiscard]] const std::string& icon() const { return _icon; }
    /// The character who gives the quest.
    [[nodiscard]] std::string npc() const { return _flags["npc"].toString(); }
    [[nodiscard]] const std::string& ogImage() const { return _ogImage; }
    /// The text of the first goal that has one, or a blank.
    [[nodiscard]] std::string ogDescription() const;

    /// It is played in another game, which `link` leads to.
    [[nodiscard]] bool isCrossQuest() const;
    [[nodiscard]] const std::string& targetServerId() const { return _targetServerId; }
    [[nodiscard]] std::string link() const { return _flags["link"].toString(); }

protected:
    void deserialize(const Value& input) override;

private:
    void readInformation(const Value& input);
    void readItem(const Value& record);

    int _id;
    UserQuestState _state = {};
    double _started = 0;
    bool _isNew;
    RewardPrototypeData _reward;
    std::string _title;
    std::string _description;
    std::string _icon;
    std::string _ogImage;
    std::string _targetServerId;
    std::string _serverId;
    int _level = 0;
    Value _flags;
};

} // namespace vavar
