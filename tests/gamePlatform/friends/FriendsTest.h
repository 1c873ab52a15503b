#pragma once

#include "drive/Elements.h"
#include "gamePlatform/display/ui/view/UIComponent.h"
#include "harness/BootedGame.h"
#include "harness/SampleRecords.h"
#include "runtime/base/Json.h"
#include "support/services/Fakes.h"

#include <gmock/gmock.h>

namespace vavar {

/// The real dialogs over the start screen, with a server that delivers whatever the test answers.
class FriendsTest : public testing::Test {
protected:
    using Keys = DialogBindings;
    using Lines = std::vector<std::string>;

    static Value json(std::string_view text) { return *parseJson(text); }

    /// A friend who plays has that many points on level 1.
    UserData* addFriend(const std::string& name, std::optional<int> points = {}, const std::string& lastName = {}) {
        const std::string id = std::to_string(100 + _playing.size() + _invitable.size());
        const auto user = make<UserData>();
        user->readExternal(Value::object(
            {{"id", id}, {"firstName", name}, {"lastName", lastName}, {"installed", points.has_value()}}));
        game.world().addChild(user);
        if (points.value_or(0) > 0) {
            user->levels()->getLevelByIdent("1")->writePass(*points, 1);
        }
        (points ? _playing : _invitable).push(id);
        game.player().readExternal(
            Value::object({{"appFriends", _playing}, {"nonAppFriends", _invitable}, {"nonGiftedFriends", _playing}}));
        return user;
    }

    /// The texts of every element of that name that is in view, from the first to the last.
    Lines textsOf(std::string_view name) {
        game.run(0.1);
        Lines texts;
        for (const drive::Element& element : drive::elementsNamed(game.phone(), name)) {
            texts.insert(texts.begin(), join(drive::textsOf(game.phone(), *element.object), " "));
        }
        return texts;
    }

    template <class T>
    T& element(std::string_view name) {
        return dynamic_cast<T&>(*drive::elementsNamed(game.phone(), name).at(0).object);
    }

    Ref<FakeServer> server = make<FakeServer>();
    Ref<FakeNetwork> network = make<FakeNetwork>();
    BootedGame game{{.stop = BootSettings::Stop::atStartScreen, .adjustServices = [this](auto& services) {
                         server->state = playerAtLevel(10);
                         services.serverController = server;
                         services.socialController = network;
                     }}};

private:
    Value _playing = Value::array();
    Value _invitable = Value::array();
};

} // namespace vavar
