/*
 * Loads the friends as a chain of requests in which each answer starts the next step: the social
 * network's profiles, the game server's records of the friends who play, then the friends already
 * given a gift. The profiles become users in the world, which the server's records then update.
 * The player's lists are filled along the way, and the callback given to the constructor runs at
 * the end. A developer build skips the chain and calls it at once.
 */
#include "gamePlatform/controllers/WebFriendsLoader.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/data/OutsideRecords.h"

namespace vavar {

WebFriendsLoader::WebFriendsLoader(SystemController& system, Callback<> onLoaded)
    : PlatformController(system), _onLoaded(std::move(onLoaded)), _answers(server()) {}

void WebFriendsLoader::load() {
    if (ApplicationProperties::IS_DEVELOPER) {
        _onLoaded();
        return;
    }
    // A network that never answers leaves the player without friends, not without a game.
    _networkWait.start({this, [this] { onFriends({}); }});
    // The deadline wraps the callback, so a real answer and a timeout both continue in
    // onFriends(), the latter with an empty list.
    social().getFriends(_networkWait.answer(SocialCallback(this, &WebFriendsLoader::onFriends)));
}

void WebFriendsLoader::onFriends(const SocialAnswer& answer) {
    Idents all;
    Idents playing;
    Idents others;
    RecordWarnings warnings(FRIEND_RECORDS.name);
    for (const Value& profile : answer.friends) {
        FRIEND_RECORDS.read(
            profile,
            [&](const Value& readable) {
                const auto user = make<UserData>();
                user->readExternal(readable);
                world().addChild(user);
                // The id is known only after the profile has been read into the user. It goes into
                // the full list and into exactly one of the other two.
                all.push_back(user->id());
                (user->isAppUser() ? playing : others).push_back(user->id());
            },
            warnings);
    }
    // Stored before the next requests, because onGiftedFriends() starts from the player's friends.
    player().readExternal(
        Value::object({{"friends", listOf(all)}, {"appFriends", listOf(playing)}, {"nonAppFriends", listOf(others)}}));
    game().questsController()->trackProgressRaw(QuestType::FRIENDS_COUNT, 0, static_cast<int>(playing.size()));

    if (playing.empty()) {
        // With nobody to ask about, the chain goes on directly with an empty set of records.
        onFriendsStates({});
    } else {
        _answers.await(server().loadFriendsInfo(playing), {this, &WebFriendsLoader::onFriendsStates});
    }
}

void WebFriendsLoader::onFriendsStates(const Value& records) {
    FRIEND_RECORDS.readEach(records, [this](const Value& record) {
        // A record whose id belongs to no user in the world is skipped.
        if (UserData* user = world().getUserById(record["id"].toString())) {
            user->readExternal(record);
        }
    });
    _answers.await(server().getGiftsFriends(), {this, &WebFriendsLoader::onGiftedFriends});
}

void WebFriendsLoader::onGiftedFriends(const Value& text) {
    const Value gifted = parseAnswer(text);
    // Starts with all friends and strikes out the gifted ones: friends 1, 2 and 3 with 2 gifted
    // leave 1 and 3. An answer without items leaves the whole list.
    Idents waiting = player().friendsIDs();
    for (const Value& id : gifted.items()) {
        std::erase(waiting, id.toString());
    }
    player().readExternal(Value::object({{"nonGiftedFriends", listOf(waiting)}}));
    _onLoaded();
}

} // namespace vavar
