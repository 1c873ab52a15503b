/*
 * Checks the world as a whole: how it finds users, builds levels from maps, loads level files and
 * reads prototypes, settings and rewards from its config. The tests of plain data build a
 * TestWorld from JSON and query its collections. The two loading tests also set up a device, the
 * asset context and a config parser, because loadConfig answers later through a callback, once
 * frames or time have passed. DripServer serves the second of these from its own thread, in real
 * time, while the client's clock is virtual.
 */
#include "common/assets/AssetManager.h"
#include "common/assets/LoaderManager.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/controllers/platform/LevelAssetFiles.h"
#include "gamePlatform/data/level/LevelPrototypeConfigJSON.h"
#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "runtime/io/Files.h"
#include "support/EventCounter.h"
#include "support/data/TestWorld.h"
#include "support/io/TestDevice.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace vavar {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::chrono_literals;

/// A loopback server on a poor line: it answers its first request with the file, one byte at a
/// time, and never goes quiet for long.
class DripServer {
public:
    // Port 0 lets the system pick a free port, which getsockname then reports. The socket is
    // already listening when the constructor returns, so a client may connect before the thread
    // gets to accept. The thread is started last, as serve uses the other members.
    DripServer(std::string file, std::chrono::milliseconds pause)
        : _file(std::move(file)), _pause(pause), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(_listener, 1) != 0 ||
            getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw Error("The drip server has no port");
        }
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { serve(); });
    }
    // The thread works on this very object and the destructor closes the socket, so there must be
    // no second owner.
    DripServer(const DripServer&) = delete;
    DripServer& operator=(const DripServer&) = delete;

    ~DripServer() {
        // The flag ends the sending loop at its next byte, and the shutdown wakes an accept that
        // no client has answered. The listener is closed only after the join, so the thread never
        // works on a closed descriptor.
        _closing = true;
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
    }

    [[nodiscard]] std::string url() const { return fmt::format("http://127.0.0.1:{}", _port); }
    [[nodiscard]] std::size_t bytesSent() const { return _sent; }

private:
    void serve() {
        const int client = accept(_listener, nullptr, nullptr);
        if (client < 0) {
            return;
        }
        std::string request;
        char byte = 0;
        // Reads up to the blank line that ends the request's head, or until the client hangs up.
        while (!request.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1) {
            request += byte;
        }
        // The full length is announced first, so the client knows that more is to come and can't
        // take a slow answer for a finished one.
        const std::string head = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", _file.size());
        send(client, head.data(), head.size(), MSG_NOSIGNAL);
        for (const char& next : _file) {
            // MSG_NOSIGNAL turns a client that hangs up into a failed send; otherwise SIGPIPE
            // would end the whole test process.
            if (_closing || send(client, &next, 1, MSG_NOSIGNAL) != 1) {
                break;
            }
            ++_sent;
            std::this_thread::sleep_for(_pause);
        }
        close(client);
    }

    std::string _file;
    std::chrono::milliseconds _pause;
    int _listener;
    int _port = 0;
    std::atomic<bool> _closing = false;
    // Written by the server's thread and read by the test's, hence atomic, like the closing flag.
    std::atomic<std::size_t> _sent = 0;
    std::thread _thread;
};

TEST(World, KnowsAUserByTheIdItWasAttachedUnder) {
    const TestWorld fixture;
    // Reading an id changes the user but not the world's index, which is filled on attaching. The
    // new id is found only after the user is removed and added again.
    fixture.god->readExternal(json(R"({"id": "renamed"})"));
    EXPECT_EQ(fixture.world->getUserById("renamed"), nullptr);

    fixture.world->removeChild(fixture.god);
    EXPECT_EQ(fixture.god->worldData(), nullptr);
    // A removed user has no world any more, but the world still knows its god.
    EXPECT_EQ(fixture.world->god(), fixture.god.get());
    fixture.world->addChild(fixture.god);
    EXPECT_EQ(fixture.world->getUserById("renamed"), fixture.god.get());
    EXPECT_EQ(fixture.god->worldData(), fixture.world.get());
}

TEST(World, LevelsExistWhereAMapPlacesThem) {
    const auto world = make<WorldData>();
    world->readExternal(
        Value::object({{"map_protos", Value::array({mapWithLevels("late", 7, 1000), mapWithLevels("early", 1, 5)})}}));
    LevelPrototypesCollectionData* levels = world->levelPrototypes();

    EXPECT_EQ(world->maps()->getMapWithLevel("3")->questAreaId(), 1);
    EXPECT_EQ(world->maps()->getMapByIdent("late")->bounds(), (Rectangle{0, -100, 3000, 1000}));
    // Reading the maps makes no level prototypes by itself, yet the collection already knows which
    // levels exist and can count their stars.
    EXPECT_EQ(levels->numChildren(), 0);
    // Three stars for each of the levels 1 to 5. Level 6 is on no map, and the levels from 7 on,
    // beyond that gap, add nothing; for the same reason level 5 has no next.
    EXPECT_EQ(levels->totalStars(), 15);
    EXPECT_EQ(levels->getProtoByNumber(5)->url(), "005.xml");
    // File names are padded to three digits, and longer numbers are kept whole. An ident is not
    // padded: "07" names no level.
    EXPECT_EQ(levels->getProtoByNumber(1000)->url(), "1000.xml");
    EXPECT_EQ(levels->getProtoByNumber(5)->next(), nullptr);
    EXPECT_EQ(levels->getProtoByIdent("07"), nullptr);
}

TEST(World, ARefusedRecordIsFatalAndNamed) {
    // The message must name the list, the index and the ident, so that a bad record can be found
    // in a large config. The first record is sound, which shows that the index points at the bad
    // one.
    EXPECT_THAT(
        [] { TestWorld(R"({"booster_prototypes": [{"ident": "11"}, {"ident": "12", "price": {"type": "gold"}}]})"); },
        testing::ThrowsMessage<FatalError>(HasSubstr(R"(booster_prototypes[1] "12": Money type is unknown!)")));
    EXPECT_THAT([] { TestWorld(R"({"reward_prototypes": [{"ident": "odd", "type": "hug"}]})"); },
                testing::ThrowsMessage<FatalError>(HasSubstr(R"("odd": Unknown reward type hug)")));
}

TEST(World, AMissingOrBadLevelFileIsReportedAndTriedAgain) {
    TestDevice device;
    const LogCapture quiet;
    const LevelAssetFiles files;
    AssetManager::current().setContext(AssetManagerContext::WEB);
    ApplicationProperties::LEVELCONFIG_IMPLEMENTATION = &LevelPrototypeConfigJSON::parse;
    const TestWorld fixture;
    LevelPrototypeData* level = fixture.level(2)->proto();
    EventCounter changes(level, Event::CHANGE);
    std::vector<std::string> outcomes;
    const auto load = [&] {
        level->loadConfig(
            {level, [&](const Result<void>& outcome) { outcomes.push_back(outcome ? "loaded" : outcome.error()); }});
    };

    // Each text is written after its load has failed, for the next one to find. The first load
    // meets no file, the second the broken text, and the one after the loop the good file.
    for (const char* text : {"{broken", R"({"stars": [1000, 2000, 3500]})"}) {
        load();
        device.time.runFrames(2);
        device.package.write("data/levels/002.xml", text);
    }
    load();
    // The load is not finished inside the call: until frames have run there is no config.
    EXPECT_EQ(level->config(), nullptr);
    device.time.runFrames(2);
    // With the config in place the callback is called at once; no frames run between this call and
    // the check of its outcome.
    load();

    EXPECT_THAT(outcomes, ElementsAre(HasSubstr("002.xml"), HasSubstr("002.xml"), "loaded", "loaded"));
    EXPECT_EQ(level->config()->stars().star3, 3500);
    EXPECT_EQ(changes.take(), 2);
}

TEST(World, ALevelFileThatTricklesInFailsOnceARequestHasTakenItsLongest) {
    TestDevice device;
    // Without a wait in real time for each answer, so that the virtual clock keeps pace with the line.
    const CurlHttpClient network;
    const LogCapture quiet;
    const LevelAssetFiles files;
    AssetManager::current().setContext(AssetManagerContext::WEB);
    ApplicationProperties::LEVELCONFIG_IMPLEMENTATION = &LevelPrototypeConfigJSON::parse;
    // Two milliseconds for each byte keep data coming without a break, so a timeout on silence
    // alone would never strike. The file has to be longer than what can be sent before the limit,
    // or the load would succeed.
    const DripServer server(*readFile(builtPackage() / "data/levels/002.xml"), 2ms);
    LoaderManager::current().initialize(server.url());
    const TestWorld fixture;
    LevelPrototypeData* level = fixture.level(2)->proto();
    std::optional<std::string> outcome;
    level->loadConfig({level, [&](const Result<void>& loaded) { outcome = loaded ? "loaded" : loaded.error(); }});

    constexpr Milliseconds STEP = 250;
    Milliseconds waited = 0;
    // Each round takes about 5 ms of real time for 250 ms of virtual time, so the limit is reached
    // about fifty times faster than on a real clock. Twice the limit ends the loop if the request
    // never fails.
    while (!outcome && waited < 2 * HttpRequest::DEFAULT_LIMIT) {
        std::this_thread::sleep_for(5ms);
        device.time.pass(STEP);
        waited += STEP;
    }
    // Resets the shared loader before the ASSERT, which leaves the test at once when it fails and
    // would skip a reset placed after it.
    LoaderManager::current().initialize("");

    ASSERT_TRUE(outcome) << server.bytesSent() << " bytes came in " << waited << " ms";
    EXPECT_THAT(*outcome, HasSubstr("cannot load"));
    EXPECT_THAT(*outcome, HasSubstr("002.xml"));
    EXPECT_GE(waited, HttpRequest::DEFAULT_LIMIT);
    // The clock moves in steps, so the failure can be noticed up to one step late.
    EXPECT_LE(waited, HttpRequest::DEFAULT_LIMIT + STEP);
    // It was no silence that ended it.
    EXPECT_GT(server.bytesSent(), static_cast<std::size_t>(waited / STEP / 2));
}

TEST(World, ReadsItemPrototypesByTheirOwnRules) {
    const TestWorld fixture(R"({
        "booster_prototypes": [{"ident": "11", "name": "old", "chargeable": true}, {"ident": "11", "maxCount": 3},
                               {"ident": "11", "packSize": 3, "rewardOnLevel": 5}, {"ident": "12", "rewardOnLevel": 6}],
        "obstacles_prototypes": [{"ident": "ice", "price": {"type": "cash", "value": 10},
                                  "priceForAdding": {"type": "cash", "value": 5}}, {"ident": "free"}],
        "amulet_prototypes": [{"ident": "a", "levelsRange": [10, 20]}],
        "promo_prototypes": [{"openOnStart": true}, {"openOnStart": "true"}],
        "collection_prototypes": [{"ident": "c", "exchangeNum": 1}, {"ident": "c", "exchangeNum": 2}]})");
    const WorldData& world = *fixture.world;

    const BoosterPrototype* booster = world.boosterPrototypes()->getProtoByIdent("11");
    // Three records share ident 11. The last leaves out the name and the chargeable flag, and
    // those fall back to empty and false, while the maxCount of 3 holds.
    EXPECT_EQ(std::tuple(booster->maxCount(), booster->statisticName(), booster->chargeable()),
              std::tuple(3, "", false));
    EXPECT_EQ(fixture.level(5)->proto()->startRewardBooster(), booster);
    // Booster 12 names level 6 for its reward but has no packSize, so there is nothing to give
    // there.
    EXPECT_EQ(fixture.level(6)->proto()->startRewardBooster(), nullptr);

    // The price grows with the counter: 10 + 2 * 5 = 20. An obstacle without a price throws, even
    // for a counter of 0.
    EXPECT_EQ(world.obstaclePrototypes()->getProtoByIdent("ice")->getTotalPriceWithCounter(2)->value(), 20);
    EXPECT_THROW((void)world.obstaclePrototypes()->getProtoByIdent("free")->getTotalPriceWithCounter(0), Error);

    // Both ends of the levelsRange belong to it: level 20 still has the amulet and 21 does not,
    // and its first level, 10, is the one that unlocks it.
    EXPECT_EQ(world.amuletPrototypes()->getAmuletProtosByLevelNumber(20).size(), 1U);
    EXPECT_EQ(world.amuletPrototypes()->getAmuletProtosByLevelNumber(21).size(), 0U);
    EXPECT_EQ(world.amuletPrototypes()->getAmuletProtosUnlockOnLevel(fixture.level(10)->proto()).size(), 1U);

    // This flag is recognised as the text "true"; a JSON true is not taken as set.
    EXPECT_FALSE(world.promoPrototypes()->getProtoByIndex(0)->openOnStart());
    EXPECT_TRUE(world.promoPrototypes()->getProtoByIndex(1)->openOnStart());
    EXPECT_EQ(world.collectionPrototypes()->getProtoByIdent("c")->exchangeNum(), 2);
}

TEST(World, SettingsAreReadByPathAndOverrideTheTunables) {
    const TestWorld fixture(R"({"a": {"zero": 0, "twelve": 12, "no": "false"},
        "bubble_settings": [{"ident": "bubbleBuyAmount", "value": "7"}, {"ident": "livesCost", "value": "7 cash"}, {"ident": "", "value": 1}],
        "lucky_random_settings": {"x": {"ident": "ballPointsA", "value": "7 cash"}}})");
    const GameSettings& settings = *fixture.world->gameSettings();
    // A stored zero counts as missing and gives the default. A path that leads on through a number
    // gives the default too, and the text "false" reads as true because it is not empty.
    EXPECT_EQ(settings.readNumber("a.zero", 5), 5);
    EXPECT_EQ(settings.readString("a.twelve"), "12");
    EXPECT_EQ(settings.readString("a.zero.deeper", "none"), "none");
    EXPECT_TRUE(settings.readBoolean("a.no"));

    EXPECT_EQ(ConfigBubbles::bubbleBuyAmount.value(), 7);
    // The ident read here is ballPointsA, and its value lands in bubblePointsA. In these settings
    // "7 cash" gives its leading 7, while the same text in bubble_settings gives NaN for
    // livesCost.
    EXPECT_EQ(ConfigBubbles::bubblePointsA.value(), 7);
    EXPECT_EQ(ConfigBubbles::ballLineGap_TMP.value(), -6);
    EXPECT_TRUE(std::isnan(ConfigBubbles::livesCost.value()));
    // The tunables are static and outlive the fixture, so without this the values set here would
    // reach later tests in the same process.
    ConfigBubbles::restoreDefaults();
}

TEST(World, ALevelGivesItsOverrideOrTheDefaultsAndADrawByWeight) {
    const TestWorld fixture(R"({
        "reward_prototypes": [{"ident": "always", "type": "life", "life": 1}, {"ident": "always", "type": "godminute", "value": 5},
                              {"ident": "rare", "type": "booster", "weight": 1}, {"ident": "common", "type": "booster", "weight": 3},
                              {"ident": "empty", "type": "empty", "weight": 4}],
        "default_rewards": [{"rewards": ["always", "unknown"]}, {"mode": "3", "rewards": ["rare"]}],
        "reward_overrides": [{"level": 2, "rewards": ["rare"]}]})");
    const RewardPrototypesCollection& rewards = *fixture.world->rewardPrototypes();
    // An override stands alone: level 2 gets just "rare", with neither the defaults nor a draw.
    EXPECT_THAT(rewards.getRewardsForLevel("2"), ElementsAre(rewards.getProtoByIdent("rare")));
    // Two records with one ident make a single prototype with two rewards, so "always" is counted
    // once for each play below.
    EXPECT_EQ(rewards.getProtoByIdent("always")->reward().size(), 2U);

    // A fixed seed makes the draws repeat from run to run.
    Random::shared() = Random(1);
    std::map<std::string, int> given;
    for (int play = 0; play < 4000; ++play) {
        for (const auto& reward : rewards.getRewardsForLevel("1")) {
            ++given[reward->ident()];
        }
    }
    EXPECT_EQ(given["always"], 4000);
    // The weights 1, 3 and 4 add up to 8, so 4000 plays give "rare" about 500 times and "common"
    // about 1500. The other half of the draws fall on "empty", which hands out nothing and so is
    // never counted. The tolerances are a little under four standard deviations.
    EXPECT_NEAR(given["rare"], 500, 80);
    EXPECT_NEAR(given["common"], 1500, 120);
    EXPECT_EQ(given["empty"], 0);
}

} // namespace

} // namespace vavar
