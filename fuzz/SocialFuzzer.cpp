// One synchronisation. The input is a JSON object that holds each answer of the social network and the
// server: "auth", "sync", "gifted" and "friends" of the server, and the social network's by their paths.
// An answer given as a string is the text that came over the network, read as the game reads it.
//
// "failed" names the requests that fail. Its "auth" member is what the network reported of the
// server's login, when it was no answer: the status, the error and the body that came before it,
// as the transport reports a redirect it would not follow or an answer it cut off at its size limit.

#include "Harness.h"
#include "World.h"
#include "mobile/services/mergeSyncData.h"
#include "mobile/social/FacebookSyncController.h"
#include "runtime/base/Json.h"
#include "runtime/io/HttpClient.h"

#include <optional>

namespace vavar {

namespace {

/// Few, so that a handful of friends already takes several frames, as a crowd does in the game.
constexpr std::size_t FRIENDS_PER_PART = 2;
/// The synchronisation gives up after its time-out, so it must have ended one second later.
constexpr int MOST_FRAMES = static_cast<int>(Deadline::OUTSIDE_WORLD / 1000 + 1) * FrameClock::FRAME_RATE;

/// Answers in a later turn of the loop, as every peer does. The answer is the listener's to change.
template <class Listener, class... Answer>
void answerSoon(Listener listener, Answer... answer) {
    Scheduler::current().post(Callback<>::unowned([listener, answer...]() mutable { listener(answer...); }));
}

/// Everybody whom a synchronisation talks to.
class Peers final : public IFacebookSyncControllerContext, public SocialExtension, public HttpClient {
public:
    Peers(Value answers, WorldData& world) : _answers(std::move(answers)), _world(world) {}

    void send(const HttpRequest&, HttpClient::Completion completion) override {
        if (!failed("auth")) {
            answerSoon(completion, HttpResponse{.status = 200, .body = textOf("auth")});
            return;
        }
        const Value& failure = _answers["failed"]["auth"];
        std::string error = failure["error"].toString();
        answerSoon(completion, HttpResponse{.status = failure["status"].toInt(),
                                            .body = failure["body"].toString(),
                                            .error = error.empty() ? "failed" : std::move(error)});
    }
    void requestGraph(const GraphRequest& request, SocialExtension::Completion completion) override {
        const Value answer = answerIn(_answers[request.path]);
        if (failed(request.path) || (_answers[request.path].isString() && answer.isAbsent())) {
            answerSoon(completion, Result<Value>(Failure{"failed"}));
        } else {
            answerSoon(completion, Result<Value>(answer));
        }
    }
    // As the server client reads them: no text is an empty object, and text that is no JSON fails.
    void facebookSync(Callback<Value&> success, Callback<> failure) override {
        const Value& given = _answers["sync"];
        const Value answer = given.isString() && given.toString().empty() ? Value::object() : answerIn(given);
        if (failed("sync") || answer.isAbsent()) {
            answerSoon(failure);
        } else {
            answerSoon(success, answer);
        }
    }
    void loadFriendsInfo(const std::vector<std::string>&, AnswerListener listener) override {
        answerSoon(listener, failed("friends") ? Value() : answerIn(_answers["friends"]));
    }
    void getGiftedFriends(AnswerListener listener) override {
        answerSoon(listener, failed("gifted") ? Value() : answerIn(_answers["gifted"]));
    }
    bool complete(FacebookSyncData& data, bool begin) override {
        if (begin || !_merge) {
            _merge.emplace(_world, data);
        }
        if (_merge->addFriends(FRIENDS_PER_PART)) {
            return false;
        }
        _merge->finish();
        return true;
    }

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
    [[nodiscard]] bool failed(const std::string& name) const { return _answers["failed"].has(name); }

    /// The answer's text: as it came, or written out from the input's tree.
    [[nodiscard]] std::string textOf(const std::string& name) const {
        const Value& answer = _answers[name];
        return answer.isString() ? answer.toString() : toJson(answer);
    }

    Value _answers;
    WorldData& _world;
    std::optional<SyncMerge> _merge;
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
    const Owner listener;
    bool connected = false;
    sync->addEventListener(FacebookSyncEvent::COMPLETE,
                           {&listener, [&connected](FacebookSyncEvent& end) { connected = end.success; }});
    sync->synchronize();
    for (int frame = 0; sync->isSynchronizing() && frame < MOST_FRAMES; ++frame) {
        world.time.runFrames(1);
    }
    require(!sync->isSynchronizing(), "a synchronisation ends by its time-out at the latest");
    require(!connected || !answers["failed"].has("auth"), "a login that the network refused connects nobody");
    world.usePlayer();
}

} // namespace vavar
