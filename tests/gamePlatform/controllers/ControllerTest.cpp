/*
 * Sets up the surroundings in which the controllers run and stands in for the screens and dialogs,
 * which only write a line to `happened`. The constructor registers the outlines and sets the
 * global configuration; start() then fills the fake server and builds the system. Until start()
 * has run, `system` is null, and game() and player() must not be used. Much of the state is static
 * and outlives a test, so the constructor and destructor reset it.
 */
#include "ControllerTest.h"

#include "common/assets/AssetManager.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/Assets.h"
#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/controllers/IMapScreen.h"
#include "gamePlatform/data/level/LevelPrototypeConfigJSON.h"
#include "gamePlatform/display/components/AbstractComponent.h"
#include "gamePlatform/display/components/MapComponentEvent.h"
#include "gamePlatform/display/ui/managers/UIManager.h"
#include "gamePlatform/ui/UIController.h"
#include "gamePlatform/utils/PropertyFiles.h"
#include "mobile/FileLoaderMobile.h"
#include "mobile/services/PhoneServices.h"
#include "statistic/StatisticManager.h"

namespace vavar {

namespace {

// The list is static because the outlines are made by the game and know nothing of the running
// test.
void note(std::string line) {
    ControllerTest::happened.push_back(std::move(line));
}

// A plain callback is kept for the test to call, each new one replacing the last. Pointers and
// JSON values give no word, and anything else is written after a space: "bankDialog" with "cash"
// becomes "bankDialog cash". The branches are chosen at compile time, so types that cannot be
// formatted never reach fmt.
template <class T>
std::string wordFor(const T& argument) {
    if constexpr (std::is_same_v<T, Callback<>>) {
        ControllerTest::boosterPurchase = argument;
        return "";
    } else if constexpr (std::is_pointer_v<T> || std::is_same_v<T, Value>) {
        return "";
    } else {
        return fmt::format(" {}", argument);
    }
}

/// Notes its key and its first few plain arguments when it is made.
template <const auto& Key>
class DialogOutline final : public Dialog {
public:
    template <class... Args>
    explicit DialogOutline(const Args&... arguments) {
        _needShadow = false;
        std::string line(Key.name);
        // Counts every argument, also those that give no word, and the fold goes from left to
        // right. A callback in fourth place or later is therefore not stored.
        std::size_t place = 0;
        ((line += ++place <= 3 ? wordFor(arguments) : ""), ...);
        note(line);
    }
};

template <const auto&... Keys>
void bindOutlines() {
    (CustomizationController::registerDialog<DialogOutline<Keys>>(Keys), ...);
}

class MapOutline final : public AbstractComponent, public IMapScreen {
public:
    MapOutline(const ComponentInfo& info, const ComponentControllerInfo& args) : AbstractComponent(info, args) {}

    // Reports itself shown and then ready within the same call, so whatever waits for the map can
    // go on at once.
    void show() override {
        note("show map");
        dispatchEvent(MapComponentEvent(MapComponentEvent::SHOW));
        dispatchEvent(MapComponentEvent(MapComponentEvent::READY));
    }

    void refreshLevelButton(UserLevelData* level) override { note("refresh " + level->proto()->ident()); }
};

class LevelOutline final : public AbstractComponent {
public:
    LevelOutline(const ComponentInfo& info, const ComponentControllerInfo& args) : AbstractComponent(info, args) {}

    void show() override { note("show level " + args().ident); }
};

class Outlines final : public IGameParts {
public:
    void registerUIConstructors() override {}

    void registerScreens(ComponentManager& components) override {
        components.add(ComponentInfo::of<MapOutline>(ComponentRegistry::MAP));
        components.add(ComponentInfo::of<LevelOutline>(ComponentRegistry::SCENE));
    }

    Ref<GameController> createGameController(SystemController& system) override { return make<GameController>(system); }
    // Calls back immediately, as there is no module to load.
    void startModule(Callback<> onStarted) override { onStarted(); }
    void unloadModule() override { note("unload"); }
    void restoreModule() override { note("restore"); }
};

Value playerRecord(int level, std::string_view changes) {
    Value player = Value::object({{"lives", 5}, {"cash", 100}, {"coin", 100}});
    // Only the levels below the given one are recorded as completed: 10 gives "1" to "9". Level 1
    // gives no list at all.
    for (int number = 1; number < level; ++number) {
        player.at("levels").push(Value::object({{"ident", std::to_string(number)}, {"points", 900}, {"starsNum", 2}}));
    }
    // Held in a variable so that the members outlive the loop's header. Each key replaces the
    // whole default value, so a "levels" entry would supplant the list made above, not extend it.
    const Value changed = *parseJson(changes);
    for (const auto& [key, value] : changed.members()) {
        player.set(key, value);
    }
    return player;
}

} // namespace

ControllerTest::ControllerTest() {
    using Keys = DialogBindings;
    bindOutlines<Keys::BANK_DIALOG, Keys::BONUS_DIALOG, Keys::BOOSTER_BUY_DIALOG, Keys::CROSSPROMO_DIALOG,
                 Keys::DAILY_DIALOG, Keys::GET_MORE_LIVES_DIALOG, Keys::GOD_MOD_ACTIVATION_SHOWOFF,
                 Keys::INVITE_FRIENDS_DIALOG, Keys::LOCK_DIALOG, Keys::MAILBOX_DIALOG, Keys::MESSAGE_DIALOG,
                 Keys::QUESTS_DIALOG, Keys::REWARD_DIALOG, Keys::SEND_GIFT_DIALOG, Keys::UNLOCK_DIALOG>();
    // Lines from the previous test would otherwise still be here.
    happened.clear();
    ApplicationProperties::IS_MOBILE = true;
    ApplicationProperties::IS_DEVELOPER = false;
    ApplicationProperties::PLATFORM = "ios_";
    ApplicationProperties::ENVIRONMENT_CONFIG = 0x7FFF'FFFF;
    ApplicationProperties::LEVELCONFIG_IMPLEMENTATION = &LevelPrototypeConfigJSON::parse;
    GameController::mainConfigUrl = "data/main_config.json";
    AssetManager::current().setContext(AssetManagerContext::WEB);
    // The list does not contain en_GB, the locale that start() gives to the environment.
    Assets::addProperties(PropertyFiles::SKIN, "localization.list=de_DE , en_US");
    Assets::loadQueue({});
    UIController::inst().resize();
}

ControllerTest::~ControllerTest() {
    // Done while the server, network and system still exist, since members are destroyed only
    // after this body.
    phone.stage().removeChildren(true);
    // Being static, it would keep alive whatever the callback holds after the test has ended.
    boosterPurchase = nullptr;
    UIManager::inst().clear();
    Assets::release();
    ConfigBubbles::restoreDefaults();
    StatisticManager::reset();
}

void ControllerTest::start(int level, std::string_view changes) {
    // Has to be in place before init, as start-up takes the player from the server.
    server->state = playerRecord(level, changes);
    const auto environment = make<EnvironmentData>();
    environment->locale = "en_GB";
    phone.stage().addNew<Application>();
    system = make<SystemController>(SystemController::Services{
        .container = &phone.stage(),
        .worldData = make<WorldData>(),
        .fileLoader = make<FileLoaderMobile>(),
        .serverController = server,
        .purchaseController = makePurchaseController(PhoneStore::ios, {}),
        .socialData = environment,
        .socialController = network,
        .additionalModulesController = make<EmptyAdditionalModulesController>(),
        .parts = make<Outlines>(),
    });
    Application::current()->init(system);
    phone.runFrames(5);
}

void ControllerTest::startQuietly(int level, std::string_view changes) {
    start(level, changes);
    // Lets the quest calls batched during start-up go out now, so that they are cleared below and
    // do not turn up among the test's own.
    pass(QuestController::BATCH_DELAY);
    // Dialogs go first and the lists after them, so that nothing left from start-up is counted.
    DialogManager::discardAll();
    happened.clear();
    server->calls.clear();
    server->saves.clear();
    network->events.clear();
}

// Needs a started system, because the friend goes straight into its world data.
void ControllerTest::addFriend(const std::string& id, bool plays) {
    const auto user = make<UserData>();
    user->readExternal(Value::object({{"id", id}, {"installed", plays}}));
    system->worldData()->addChild(user);
}

} // namespace vavar
