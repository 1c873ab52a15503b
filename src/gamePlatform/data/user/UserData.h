#pragma once

#include "gamePlatform/data/IWorldDataAsset.h"
#include "gamePlatform/data/money/MoneyData.h"
#include "gamePlatform/data/quests/UserQuestCollection.h"
#include "gamePlatform/data/user/UserAmuletData.h"
#include "gamePlatform/data/user/UserBoosterData.h"
#include "gamePlatform/data/user/UserCrossPromoData.h"
#include "gamePlatform/data/user/UserGiftsCollection.h"
#include "gamePlatform/data/user/UserLevelCollection.h"
#include "gamePlatform/data/user/UserProfile.h"
#include "gamePlatform/data/user/UserSettings.h"

#include <array>
#include <optional>
#include <unordered_set>

namespace vavar {

/// Sent on a friend's record, without bubbling, when the player has sent that friend something.
class UserDataEvent final : public DataBaseEvent {
public:
    static constexpr std::string_view REMOVE_FROM_NON_GIFTED_LIST = "removeFromNonGiftedList";
    static constexpr std::string_view REMOVE_FROM_NON_INVITED_LIST = "removeFromNonInvitedList";

    using DataBaseEvent::DataBaseEvent;
};

/// An unlock that a credited win has brought: its kind ("booster", "location", "amulet", "obstacle" or
/// "boss") and the ident of the thing unlocked.
struct UnlockNews {
    std::string type;
    std::string ident;

    bool operator==(const UnlockNews&) const = default;
};

/// All that is known of one player: the local one (the "god"), a friend, or the companion who signs
/// the game's own mail. Written out, it is the saved state. `readExternal` takes only the keys that
/// are present, and always ends with a bubbling "change".
class UserData final : public DataValueObjectContainer, public IWorldDataAsset {
public:
    /// Records learn their owner and their world before any other listener hears of them.
    static constexpr int WIRING_PRIORITY = 1000;

    static constexpr int CURRENT_SALE_ID = 1;
    static constexpr Milliseconds CURRENT_SALE_TIME_BEGIN = 1'423'900'800'000;
    static constexpr Milliseconds CURRENT_SALE_TIME_END = 1'424'073'600'000;

    /// By level number: when the player first met that gate, or 0 once it has been opened.
    using LockTimes = std::map<int, Milliseconds>;

    explicit UserData(bool isGod = false) : _isGod(isGod) {}

    [[nodiscard]] bool isGod() const { return _isGod; }
    /// A character of the game rather than a person.
    [[nodiscard]] bool isVirtual() const { return id().size() == 1; }

    [[nodiscard]] UserLevelCollection* levels() const { return _levels; }
    [[nodiscard]] UserBoosterCollection* boosters() const { return _boosters; }
    [[nodiscard]] UserAmuletCollection* amulets() const { return _amulets; }
    [[nodiscard]] UserGiftsCollection* gifts() const { return _gifts; }
    [[nodiscard]] UserCrossPromoCollection* crossPromo() const { return _crossPromo; }
    [[nodiscard]] UserQuestCollection* quests() const { return _quests; }
    [[nodiscard]] UserSettings* settings() const { return _settings; }
    [[nodiscard]] int stars() const { return _levels->starsNum(); }

    // Money and purchases.

    /// Null for a type that is no money.
    [[nodiscard]] MoneyData* getMoneyDataByType(std::string_view type) const;
    [[nodiscard]] int payments() const { return _payments; }
    [[nodiscard]] bool hasStarterPack() const { return _hasStarterPack; }
    /// The sale pack is on offer to this player. Setting it to false records its purchase.
    [[nodiscard]] bool hasSalePack() const;
    void setHasSalePack(bool offered) { _lastPurchasedSalePack = offered ? 0 : CURRENT_SALE_ID; }
    [[nodiscard]] Seconds saleTimeout() const;

    // Lives.

    [[nodiscard]] int lives() const { return _lives; }
    /// Keeps them between 0 and the maximum, and announces "change".
    void setLives(int lives);
    /// Throws while the record is in no world.
    [[nodiscard]] int maximumLives() const;
    /// When the life that is coming back began to; 0 while none is.
    [[nodiscard]] Milliseconds lastLifeTimer() const { return _lastLifeTimer; }
    /// A level is being played. Found set at start-up, it means that one was abandoned.
    [[nodiscard]] bool hasOpenedLevel() const { return _hasOpenedLevel; }
    [[nodiscard]] bool hasWelcomeGift() const { return _hasWelcomeGift; }

    /// The minutes of unlimited lives that have not been started yet.
    [[nodiscard]] int godMinute() const { return getMoneyDataByType(MoneyData::TYPE_GODMINUTE)->value(); }
    void setGodMinute(int minutes) { getMoneyDataByType(MoneyData::TYPE_GODMINUTE)->setValue(minutes); }
    [[nodiscard]] Milliseconds godModeUntil() const { return _godModeUntil; }
    void setGodModeUntil(Milliseconds end) { _godModeUntil = end; }
    /// 0 or less when lives are limited.
    [[nodiscard]] Seconds godModeSeconds() const;
    /// When the state was last saved, on the game's clock; 0 if it never was. A moment later than
    /// now tells that the clock has been set back since.
    [[nodiscard]] Milliseconds lastSaveTime() const { return _lastSaveTime; }
    void setLastSaveTime(Milliseconds moment) { _lastSaveTime = moment; }

    // What the player has met and been asked. Controllers change the lists in place, then save.

    [[nodiscard]] Idents& familiarObstacles() { return _familiarObstacles; }
    [[nodiscard]] Idents& familiarLocations() { return _familiarLocations; }
    /// The friends who have helped with the present gate.
    [[nodiscard]] Idents& unlockHelpers() { return _unlockHelpers; }
    [[nodiscard]] const Idents& unlockHelpers() const { return _unlockHelpers; }
    [[nodiscard]] LockTimes& levelLockTimes() { return _levelLockTimes; }
    [[nodiscard]] const LockTimes& levelLockTimes() const { return _levelLockTimes; }
    [[nodiscard]] Value& additionalModulesData() { return _additionalModulesData; }
    /// The unlocks of credited wins whose dialogs the player has not been shown, in the order to
    /// show them. A win notes them in the write that credits it, so that a game ended while the
    /// win plays out still shows them, at its next start. Saved only while there are any.
    [[nodiscard]] std::vector<UnlockNews>& unseenUnlocks() { return _unseenUnlocks; }

    // What has been credited, saved in the same write as the credit, so that nothing is credited twice.

    /// Digests of the store transactions that have been credited.
    [[nodiscard]] Idents& creditedPurchases() { return _creditedPurchases; }
    [[nodiscard]] const Idents& creditedPurchases() const { return _creditedPurchases; }
    /// Ids of the mails that have been credited and that the server may still list.
    [[nodiscard]] Idents& creditedMails() { return _creditedMails; }
    [[nodiscard]] const Idents& creditedMails() const { return _creditedMails; }

    /// One bit for each one-time prompt that has been shown: 1 toads, 2 lives, 4 invitations.
    [[nodiscard]] std::uint32_t windowsConfig() const { return _windowsConfig; }
    [[nodiscard]] Milliseconds lastShowInviteWindowTimer() const { return _lastShowInviteWindowTimer; }
    [[nodiscard]] bool isCommunityLiked() const { return _isCommunityLiked; }
    void setIsCommunityLiked(bool liked) { _isCommunityLiked = liked; }

    // The profile.

    [[nodiscard]] const std::string& id() const { return _profile->id(); }
    /// The profile's full name, or else the first and the last name.
    [[nodiscard]] std::string name() const override;
    [[nodiscard]] const std::string& firstName() const { return _profile->firstName(); }
    [[nodiscard]] const std::string& lastName() const { return _profile->lastName(); }
    [[nodiscard]] bool isMan() const { return _profile->isMan(); }
    [[nodiscard]] const std::string& icon() const { return _profile->iconURL(); }
    [[nodiscard]] const std::string& link() const { return _profile->link(); }
    [[nodiscard]] bool isAppUser() const { return _isGod || _profile->isAppUser(); }
    [[nodiscard]] const std::string& currency() const { return _profile->currency(); }
    /// Has "usd_exchange", which is 1 where the profile gives no currency.
    [[nodiscard]] Value currencyObject() const;
    [[nodiscard]] const Value& payment_mobile_pricepoints() const { return _profile->payment_mobile_pricepoints(); }
    [[nodiscard]] Milliseconds dateCreated() const { return _dateCreated; }
    [[nodiscard]] Milliseconds lastLoginTime() const { return _lastLoginTime; }
    [[nodiscard]] int getSecondsFromLastLogin() const;

    // Friends.

    [[nodiscard]] const Idents& friendsIDs() const { return _profile->friendsIDs(); }
    [[nodiscard]] const Idents& appFriendsIDs() const { return _profile->appFriendsIDs(); }
    [[nodiscard]] const Idents& nonAppFriendsIDs() const { return _profile->nonAppFriendsIDs(); }
    [[nodiscard]] const Idents& nonGiftedFriendsIDs() const { return _nonGiftedFriendsIDs; }
    /// Whether that friend is on the list above, at the cost of a lookup however long it is.
    [[nodiscard]] bool isNonGifted(const std::string& id) const;

    /// These strike the friends off the list that they were on, and tell each one's record. They take
    /// a copy, so that the list itself may be passed.
    void markAsGifted(Idents ids);
    void markAsInvited(Idents ids);
    void dispatchUserEvent(std::string_view type);

    /// The friends most worth a gift or an invitation: those who have been away longest come first.
    [[nodiscard]] std::vector<Ref<UserData>> getFriendsByRelevance(int limit) const;

protected:
    void deserialize(const Value& input) override;
    void serialize(Value& output) const override;
    void onCreate() override;

private:
    void readOwnValues(const Value& input);
    void writeOwnValues(Value& output) const;
    void onTreeChange(Event& event);

    [[nodiscard]] UserData* knownUser(std::string_view id) const;
    void strikeOff(Idents& list, const Idents& ids, std::string_view eventType);
    [[nodiscard]] int relevanceOf(const UserData& other, const std::unordered_set<std::string_view>& appFriends) const;

    bool _isGod;
    Ref<UserLevelCollection> _levels = make<UserLevelCollection>();
    Ref<UserBoosterCollection> _boosters = make<UserBoosterCollection>();
    Ref<UserAmuletCollection> _amulets = make<UserAmuletCollection>();
    Ref<UserGiftsCollection> _gifts = make<UserGiftsCollection>();
    Ref<UserCrossPromoCollection> _crossPromo = make<UserCrossPromoCollection>();
    Ref<UserQuestCollection> _quests = make<UserQuestCollection>();
    Ref<UserSettings> _settings = make<UserSettings>();
    int _payments = 0;
    bool _hasStarterPack = false;
    int _lives = 0;
    Milliseconds _lastLifeTimer = 0;
    bool _hasOpenedLevel = false;
    bool _hasWelcomeGift = false;
    Milliseconds _godModeUntil = 0;
    Milliseconds _lastSaveTime = 0;
    Idents _unlockHelpers;
    std::uint32_t _windowsConfig = 0xFFFF'FFFF;
    Milliseconds _lastShowInviteWindowTimer = 0;
    bool _isCommunityLiked = false;
    Milliseconds _dateCreated = 0;
    Milliseconds _lastLoginTime = 0;
    Idents _nonGiftedFriendsIDs;
    /// The same friends, made again when first asked for after the list changed.
    mutable std::optional<std::unordered_set<std::string>> _nonGiftedLookup;
    Ref<UserProfile> _profile = make<UserProfile>();
    std::array<Ref<MoneyData>, 3> _money = {
        make<MoneyData>(MoneyData::TYPE_CASH, 0),
        make<MoneyData>(MoneyData::TYPE_GODMINUTE, 0),
        make<MoneyData>(MoneyData::TYPE_COIN, 0),
    };
    int _lastPurchasedSalePack = 0;
    Idents _familiarObstacles;
    Idents _familiarLocations;
    std::vector<UnlockNews> _unseenUnlocks;
    LockTimes _levelLockTimes;
    Value _additionalModulesData = Value::object();
    Idents _creditedPurchases;
    Idents _creditedMails;
};

} // namespace vavar
