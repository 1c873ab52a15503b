/*
 * Holds a player's state, moves it to and from external values, and answers questions about sales,
 * lives and friends. onCreate attaches the parts that the player is made of, and the tree's ADDED
 * and REMOVED events then tell each record below who its player is. A read passes the input to the
 * parts first, then to the player's own fields, and ends with a change event. Other players are
 * found by id through the world, so a player outside a world knows no friends.
 */
#include "gamePlatform/data/user/UserData.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/data/DataServices.h"
#include "gamePlatform/data/WorldData.h"
#include "gamePlatform/data/user/SavedState.h"
#include "gamePlatform/utils/BinaryHeap.h"
#include "runtime/base/Numbers.h"

#include <algorithm>
#include <span>
#include <unordered_map>

namespace vavar {

namespace {

constexpr Milliseconds DAY = 86'400'000;
constexpr int LEVELS_BEFORE_SALE = 4;
constexpr std::array UNLOCK_KINDS{"booster", "location", "amulet", "obstacle", "boss"};

/// A damaged entry is passed over, and the rest are kept.
std::vector<UnlockNews> unlockNewsIn(const Value& list) {
    std::vector<UnlockNews> news;
    for (const Value& entry : list.items()) {
        if (!entry["type"].isString() || !entry["ident"].isString()) {
            continue;
        }
        UnlockNews unlock{entry["type"].toString(), entry["ident"].toString()};
        // An entry with an empty ident, or of a kind that UNLOCK_KINDS does not list, is dropped
        // as well. A new kind has to be added there, or its news is lost on the next read.
        if (!unlock.ident.empty() && std::ranges::count(UNLOCK_KINDS, unlock.type) > 0) {
            news.push_back(std::move(unlock));
        }
    }
    return news;
}

// Negative once the moment has passed: 90,000 ms ahead gives 90, and 90,000 ms ago gives -90.
// getSecondsFromLastLogin relies on this and turns the sign.
Seconds secondsUntil(Milliseconds moment) {
    return static_cast<double>(moment - currentServerTime()) / 1000;
}

} // namespace

MoneyData* UserData::getMoneyDataByType(std::string_view type) const {
    const auto found = std::ranges::find(_money, type, &MoneyData::type);
    return found == _money.end() ? nullptr : found->get();
}

bool UserData::hasSalePack() const {
    const ISalePolicy* shop = ISalePolicy::installed();
    // A purchase is remembered by the id of its sale, so buying the pack hides it for this sale
    // only and a sale with another id is offered again.
    if (!shop || !shop->NEED_SALE_PACK() || _lastPurchasedSalePack == CURRENT_SALE_ID) {
        return false;
    }
    const Milliseconds now = currentServerTime();
    // Both ends of the sale's period count as inside it, and a player with exactly 4 levels
    // already qualifies.
    return now >= CURRENT_SALE_TIME_BEGIN && now <= CURRENT_SALE_TIME_END && _levels->amount() >= LEVELS_BEFORE_SALE;
}

Seconds UserData::saleTimeout() const {
    return secondsUntil(CURRENT_SALE_TIME_END);
}

void UserData::setLives(int lives) {
    // Only the lower bound is applied here. The upper one comes from readOwnValues, which asks
    // maximumLives, so this throws for a player outside a world. Going through readExternal also
    // sends the change event.
    readExternal(Value::object({{"lives", std::max(lives, 0)}}));
}

int UserData::maximumLives() const {
    if (!worldData()) {
        throw Error("A player has no lives outside a world");
    }
    return worldData()->energySettings()->getMaximumLivesAfterLevel(_levels->frontier().number());
}

Seconds UserData::godModeSeconds() const {
    return secondsUntil(_godModeUntil);
}

std::string UserData::name() const {
    return _profile->name().empty() ? firstName() + " " + lastName() : _profile->name();
}

Value UserData::currencyObject() const {
    // Callers can read usd_exchange without a check, since a rate of 1 is given when the profile
    // has no currency.
    return _profile->currencyObject().hasValue() ? _profile->currencyObject() : Value::object({{"usd_exchange", 1}});
}

int UserData::getSecondsFromLastLogin() const {
    return saturate(toInt64(-secondsUntil(_lastLoginTime)));
}

// The copies are wanted: the list that is struck from may be the one that names the friends.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void UserData::markAsGifted(Idents ids) {
    strikeOff(_nonGiftedFriendsIDs, ids, UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void UserData::markAsInvited(Idents ids) {
    strikeOff(_profile->nonAppFriendsIDs(), ids, UserDataEvent::REMOVE_FROM_NON_INVITED_LIST);
}

void UserData::dispatchUserEvent(std::string_view type) {
    // Other types are dropped without a word, so a new kind of event must be named here before it
    // can reach a listener.
    if (type == UserDataEvent::REMOVE_FROM_NON_GIFTED_LIST || type == UserDataEvent::REMOVE_FROM_NON_INVITED_LIST) {
        dispatchEvent(UserDataEvent(type));
    }
}

// Candidates are the friends not yet gifted and, with the custom invite dialog, also those outside
// the app. They are taken from a queue ordered by relevanceOf until the limit is reached or none
// are left.
std::vector<Ref<UserData>> UserData::getFriendsByRelevance(int limit) const {
    // The queue compares candidates many times over, so each one's relevance is worked out once.
    const std::unordered_set<std::string_view> appFriends(appFriendsIDs().begin(), appFriendsIDs().end());
    std::unordered_map<const UserData*, int> relevance;
    // The result is negative when a is the more relevant: 3 against 1 gives -2. at() throws for a
    // candidate without an entry, so the relevance must be stored before the candidate is queued.
    BinaryHeap<UserData*> queue(
        [&relevance](const UserData* a, const UserData* b) { return relevance.at(b) - relevance.at(a); });
    const auto enqueue = [&](const Idents& ids) {
        for (const std::string& id : ids) {
            // An id that the world does not know is passed over, and a friend named twice, in one
            // list or across both, is queued once.
            if (UserData* candidate = knownUser(id); candidate && !relevance.contains(candidate)) {
                relevance.emplace(candidate, relevanceOf(*candidate, appFriends));
                queue.addElement(candidate);
            }
        }
    };
    enqueue(_nonGiftedFriendsIDs);
    if (ApplicationProperties::CUSTOM_INVITE_DIALOG()) {
        enqueue(nonAppFriendsIDs());
    }

    std::vector<Ref<UserData>> friends;
    // std::ssize is signed, so a negative limit simply gives an empty list. Compared with the
    // unsigned size(), it would turn into a huge number and let every candidate through.
    while (queue.length() > 0 && std::ssize(friends) < limit) {
        friends.emplace_back(*queue.shift());
    }
    return friends;
}

bool UserData::isNonGifted(const std::string& id) const {
    // The set is built on the first question and reused after that. Whatever changes
    // _nonGiftedFriendsIDs must reset it, as readOwnValues and strikeOff do, or the answers come
    // from the old list.
    if (!_nonGiftedLookup) {
        _nonGiftedLookup.emplace(_nonGiftedFriendsIDs.begin(), _nonGiftedFriendsIDs.end());
    }
    return _nonGiftedLookup->contains(id);
}

void UserData::deserialize(const Value& input) {
    // Events are sent on the way, and a listener may let go of the last reference to this player;
    // this one keeps it alive to the end.
    const Ref self(this);
    // The levels come before the lives, whose maximum depends on the frontier. Of a friend only who
    // they are and how far they have come is ever shown, and a crowd of friends would otherwise hold
    // a record of every booster, amulet and mail of each.
    const std::array<IExternalizableObject*, 7> parts = {_profile, _levels,   _boosters,  _amulets,
                                                         _gifts,   _settings, _crossPromo};
    // The order of the array decides what a friend gets: the first two parts, the profile and the
    // levels. A part put in front of them would push one of them out.
    for (IExternalizableObject* part : std::span(parts).first(_isGod ? parts.size() : 2)) {
        part->readExternal(input);
    }
    readOwnValues(input);
    dispatchChange();
}

// The profile, gifts, promotions and quests are not written here. A new part that has to survive a
// save needs its own line in this method as well as a place in deserialize.
void UserData::serialize(Value& output) const {
    writeOwnValues(output);
    DeviceFacts::current().writeExternal(output);
    _levels->writeExternal(output);
    _boosters->writeExternal(output);
    // Reading an empty "amulets" list clears the collection, while a missing key leaves it alone,
    // so an empty collection writes no key.
    if (_amulets->numChildren() > 0) {
        _amulets->writeExternal(output);
    }
    _settings->writeExternal(output);
}

void UserData::onCreate() {
    // The listeners must be in place before the first addChild below, because the ADDED event is
    // what gives a record its player. Attached earlier, the parts would have no owner, and the
    // questions that need one would throw.
    addEventListener(DataBaseEvent::ADDED, {this, &UserData::onTreeChange}, WIRING_PRIORITY);
    addEventListener(DataBaseEvent::REMOVED, {this, &UserData::onTreeChange}, WIRING_PRIORITY);

    for (const auto& balance : _money) {
        addChild(balance);
    }
    const std::initializer_list<Data*> parts = {_levels,     _boosters, _amulets, _gifts,
                                                _crossPromo, _quests,   _profile, _settings};
    for (Data* part : parts) {
        addChild(part);
    }
}

// A key that is missing leaves its field as it was. setLives depends on this: it reads an object
// that holds nothing but "lives".
void UserData::readOwnValues(const Value& input) {
    for (const auto& balance : _money) {
        if (input.has(balance->type())) {
            balance->setValue(amountOf(input[balance->type()]));
        }
    }
    if (input.has("lives")) {
        // The levels have been read by now, so the cap belongs to the new frontier. With a maximum
        // of 5, a saved 8 becomes 5.
        _lives = std::min(amountOf(input["lives"]), maximumLives());
    }
    readField(input, "lastLifeTimer", _lastLifeTimer);
    readField(input, "hasOpenedLevel", _hasOpenedLevel);
    readField(input, "lastShowInviteWindowTimer", _lastShowInviteWindowTimer);
    parseField(input, "lastPurchasedSalePack", _lastPurchasedSalePack);
    if (input.has("godModeUntil")) {
        // Reading the value through its text accepts a number as well as a string that begins with
        // one.
        _godModeUntil = toMoment(parseLeadingNumber(input["godModeUntil"].toString()));
    }
    readField(input, "lastLoginTime", _lastLoginTime);
    readField(input, "lastSaveTime", _lastSaveTime);
    readField(input, "dateCreated", _dateCreated);
    readField(input, "_isCommunityLiked", _isCommunityLiked);
    if (input.has("windowsConfig")) {
        _windowsConfig = flagsOf(input["windowsConfig"]);
    }
    readField(input, "nonGiftedFriends", _nonGiftedFriendsIDs);
    // The list may just have been replaced, and a set built from the old one would no longer match
    // it.
    _nonGiftedLookup.reset();
    readField(input, "hasStarterPack", _hasStarterPack);
    readField(input, "hasWelcomeGift", _hasWelcomeGift);
    readField(input, "familiarObstacles", _familiarObstacles);
    readField(input, "familiarLocations", _familiarLocations);
    if (input.has("unseenUnlocks")) {
        _unseenUnlocks = unlockNewsIn(input["unseenUnlocks"]);
    }
    if (input.has("additionalModulesData")) {
        _additionalModulesData = input["additionalModulesData"].members();
    }
    readField(input, "unlockHelpers", _unlockHelpers);
    if (input.has("levelLockTimes")) {
        // The times read replace the old ones as a whole. Without the clear, a level absent from
        // the input would keep its former time.
        _levelLockTimes.clear();
        for (const auto& [level, time] : input["levelLockTimes"].members()) {
            _levelLockTimes[parseInteger(level)] = toMoment(time.toNumber());
        }
    }
    readAmount(input, "payments", _payments);
    readField(input, "creditedPurchases", _creditedPurchases);
    readField(input, "creditedMails", _creditedMails);
}

// The keys must match those of readOwnValues. Not every key read there is written here:
// lastLoginTime, dateCreated, nonGiftedFriends and payments are only read.
void UserData::writeOwnValues(Value& output) const {
    for (const auto& balance : _money) {
        output.set(balance->type(), balance->value());
    }
    output.set("lives", _lives);
    output.set("lastLifeTimer", _lastLifeTimer);
    output.set("hasOpenedLevel", _hasOpenedLevel);
    output.set("lastShowInviteWindowTimer", _lastShowInviteWindowTimer);
    output.set("_isCommunityLiked", _isCommunityLiked);
    output.set("windowsConfig", _windowsConfig);
    output.set("hasStarterPack", _hasStarterPack);
    output.set("hasWelcomeGift", _hasWelcomeGift);
    output.set("familiarObstacles", listOf(_familiarObstacles));
    output.set("familiarLocations", listOf(_familiarLocations));
    if (!_unseenUnlocks.empty()) {
        Value news = Value::array();
        for (const UnlockNews& unlock : _unseenUnlocks) {
            news.push(Value::object({{"type", unlock.type}, {"ident", unlock.ident}}));
        }
        output.set("unseenUnlocks", std::move(news));
    }
    output.set("additionalModulesData", _additionalModulesData);
    output.set("unlockHelpers", listOf(_unlockHelpers));
    // The object is written even when there are no times, so that reading it back clears those
    // held before. Its keys are the level numbers as text, which the read parses again: 12 is
    // stored as "12".
    output.set("levelLockTimes", Value::object());
    for (const auto& [level, time] : _levelLockTimes) {
        output.at("levelLockTimes").set(std::to_string(level), time);
    }
    output.set("lastPurchasedSalePack", _lastPurchasedSalePack);
    output.set("godModeUntil", _godModeUntil);
    output.set("lastSaveTime", _lastSaveTime);
    output.set("creditedPurchases", listOf(_creditedPurchases));
    output.set("creditedMails", listOf(_creditedMails));
}

// Hears of records attached or removed below this player and passes over targets that are no
// IUserDataAsset. A removed record loses its player, after which its user() is null and its
// owner() throws.
void UserData::onTreeChange(Event& event) {
    if (auto* asset = as<IUserDataAsset>(event.target())) {
        asset->setUser(event.type() == DataBaseEvent::ADDED ? this : nullptr);
    }
}

UserData* UserData::knownUser(std::string_view id) const {
    return worldData() ? worldData()->getUserById(id) : nullptr;
}

// Removes the first match of each id and sends the event to the friend concerned, not to this
// player. An id that is not in the list causes no event, and a friend unknown to the world is
// removed without one. The list and the ids must be separate objects, since erasing would upset
// the loop over the ids.
void UserData::strikeOff(Idents& list, const Idents& ids, std::string_view eventType) {
    for (const std::string& id : ids) {
        const auto found = std::ranges::find(list, id);
        if (found == list.end()) {
            continue;
        }
        list.erase(found);
        // Before each friend hears of it, since a listener may ask after the next one.
        _nonGiftedLookup.reset();
        if (UserData* other = knownUser(id)) {
            other->dispatchUserEvent(eventType);
        }
    }
}

// Absence is weighed before the age of the account. A friend away for 20 days is lapsed and one
// away for 5 is drifting; one seen today is a newcomer if the account is 10 days old, and none if
// it is 60. Whoever is not among the app friends is none, whatever the dates.
int UserData::relevanceOf(const UserData& other, const std::unordered_set<std::string_view>& appFriends) const {
    // The order of the names is the ranking, since the queue subtracts these values from each
    // other.
    enum Relevance { none, newcomer, drifting, lapsed };
    constexpr Milliseconds A_WHILE = 3 * DAY;
    constexpr Milliseconds LONG = 14 * DAY;

    if (!appFriends.contains(other.id())) {
        return none;
    }
    const Milliseconds away = currentServerTime() - other._lastLoginTime;
    const Milliseconds age = currentServerTime() - other._dateCreated;
    if (away > LONG) {
        return lapsed;
    }
    if (away > A_WHILE && away < LONG) {
        return drifting;
    }
    return age > A_WHILE && age < LONG ? newcomer : none;
}

} // namespace vavar
