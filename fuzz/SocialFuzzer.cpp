// One synchronisation. The input is a JSON object that holds each answer of the social network and the server.

#include "Harness.h"
#include "World.h"
#include "mobile/services/mergeSyncData.h"
#include "mobile/social/FacebookSyncController.h"
#include "runtime/base/Json.h"
#include "runtime/io/HttpClient.h"

namespace vavar {

namespace {

template <class Listener, class Answer>
void answerSoon(Listener listener, Answer answer) {
    Scheduler::current().post(Callback<>::unowned([listener, answer] { listener(answer); }));
}

/// Everybody whom a synchronisation talks to.
class Peers final : public IFacebookSyncControllerContext, public SocialExtension, public HttpClient {
public:
    Peers(Value answers, WorldData& world) : _answers(std::move(answers)), _world(world) {}

    void send(const HttpRequest&, HttpClient::Completion completion) override {
        answerSoon(completion, HttpResponse{.status = 200, .body = toJson(_answers["auth"])});
    }
    void requestGraph(const GraphRequest& request, SocialExtension::Completion completion) override {
        answerSoon(completion, Result<Value>(_answers[request.path]));
    }
    void facebookSync(Callback<const std::string&> success, Callback<>) override {
        answerSoon(success, toJson(_answers["sync"]));
    }
    void loadFriendsInfo(const std::vector<std::string>&, AnswerListener listener) override {
        answerSoon(listener, _answers["friends"]);
    }
    void getGiftedFriends(AnswerListener listener) override { answerSoon(listener, Value(toJson(_answers["gifted"]))); }
    void complete(const FacebookSyncData& data) override { mergeSyncData(_world, data); }

    bool isOnline() const override { return true; }
    bool isLoggedIn() const override { return true; }
    bool hasWiFi() const override { return true; }
    bool hasGod() const override { return true; }
    std::string accessToken() const override { return "token"; }
    std::string pictureAddress(const std::string& userId) const override { return userId; }
    std::string BASE_SERVER_URL() const override { return {}; }
    std::uint32_t ENVIRONMENT_CONFIG() const override { return 0; }

    void initFacebook(const std::string&) override {}
    void logIn(std::string_view, Callback<LoginOutcome>) override {}
    void showRequestDialog(const GameRequest&, SocialExtension::Completion) override {}
    void showShareDialog(const Share&, SocialExtension::Completion) override {}
    void set_SERVER_TOKEN(const std::string&) override {}
    void set_LOCALE_GENDER(const std::string&) override {}

private:
    Value _answers;
    WorldData& _world;
};

} // namespace

void fuzz(std::string_view input) {
    const Value answers = jsonIn(input);
    if (!answers.isObject()) {
        return;
    }
    World world;
    world.player->readExternal(newPlayer());
    const auto peers = make<Peers>(answers, *world.data);
    const auto sync = make<FacebookSyncController>(peers);
    sync->synchronize();
    world.time.pass(1000);
    require(!sync->isSynchronizing(), "a synchronisation ends when all has been answered");
    world.usePlayer();
}

} // namespace vavar
