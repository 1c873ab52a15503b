/*
 * Starts the game as a chain of callbacks: the configuration is loaded and read into the world,
 * then the player's state is read, then the friends are loaded, and last the first screen is
 * chosen. Each step uses what the one before it made, so their order is fixed. A configuration, a
 * player's state or a first level that cannot be used ends the start with a `FatalError`. The map
 * may become ready before or after play asks for it; `_readyMap` and `_awaitsMap` bring the two
 * together, and `greetOnMap` then queues the dialogs of the start.
 */
#include "gamePlatform/controllers/GameController.h"

#include "common/assets/JSONAsset.h"
#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/Assets.h"
#include "gamePlatform/ConfigBubbles.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/IdleController.h"
#include "gamePlatform/controllers/UIVariablesController.h"
#include "gamePlatform/controllers/WebFriendsLoader.h"
#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/controllers/unseenUnlocks.h"
#include "gamePlatform/controllers/welcomeGifts.h"
#include "gamePlatform/data/level/LevelData.h"
#include "gamePlatform/data/user/SavedState.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/components/AbstractComponent.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "runtime/base/Json.h"
#include "runtime/base/Scheduler.h"

#include <fmt/core.h>

namespace vavar {

namespace {

/// The section of the locale that holds the companion's whole record.
constexpr std::string_view COMPANION = "Twig";
constexpr Seconds UNFREEZE_DELAY = 1;
/// Among the player's one-time prompts.
constexpr std::uint32_t INVITATION_SHOWN = 4;

[[noreturn]] void refuseObsoleteCall() {
    throw Error("Obsolete method");
}

// The record is read over a fresh `UserData`; the caller adds the result to the world, once for
// the god user and once for the companion.
Ref<UserData> makeUser(bool isGod, const Value& record) {
    auto user = make<UserData>(isGod);
    user->readExternal(record);
    return user;
}

} // namespace

GameController* GameController::current() {
    return SystemController::current() ? SystemController::current()->gameController() : nullptr;
}

Dialog* GameController::settingPanelMobile() {
    return current() ? current()->_settingsPanel.get() : nullptr;
}

GameController::GameController(SystemController& system) : PlatformController(system), _answers(server()) {}

GameController::~GameController() = default;

bool GameController::checkMoney(const MoneyData& price, bool open) {
    if (_buyController->canAfford(price)) {
        return true;
    }
    if (open) {
        DialogManager::open(DialogBindings::BANK_DIALOG, false, price.type());
    }
    // Tracked for every price the player cannot pay, also when `open` is false and no bank
    // appears.
    system().trackEvent("lives", NO_VALUE, "Interface", "Diary", "bank");
    return false;
}

void GameController::openBank(std::string_view /*moneyType*/) {
    refuseObsoleteCall();
}

void GameController::openLivesBuyWindow() {
    refuseObsoleteCall();
}

void GameController::openMessage(const Value& /*message*/) {
    refuseObsoleteCall();
}

void GameController::onCreate() {
    // The URL is static and has to be set before this controller is created; nothing here supplies
    // a default.
    if (mainConfigUrl.empty()) {
        throw FatalError("Main Connfig URL not set!");
    }
    // Subscribed before the load begins, so that a map shown while the configuration or the player
    // is still loading is noted too.
    Application::current()->addEventListener(ComponentRegistry::MAP_READY, {this, &GameController::onMapReady});
    _config = make<JSONAsset>();
    _config->useCb().subscribe({this, &GameController::onConfigLoaded}).load(mainConfigUrl);
}

void GameController::onConfigLoaded(JSONAsset& config) {
    world().addChild(makeUser(true, Value::object({{"id", ApplicationProperties::USER_UID}})));
    world().addChild(makeUser(false, Application::locale()->getSourceObject(COMPANION)));
    _buyController = make<BuyController>(system());
    _friendsController = make<FriendsController>(system());
    _levelGatesController = make<LevelGatesController>(system());

    readConfig(config.content());
    // Only after `readConfig` has finished with the content.
    config.unload();
    requestPlayerState();
}

// Each refusal becomes a `FatalError` that names the URL, including whatever the world throws
// while it reads, so no half-read configuration is played.
void GameController::readConfig(const Value& config) {
    const auto refusal = [](std::string_view reason) {
        return FatalError(fmt::format("Cannot use {}: {}", mainConfigUrl, reason));
    };
    if (!config.isObject()) {
        throw refusal("it is missing, or holds no JSON object");
    }
    try {
        world().readExternal(config);
    } catch (const Error& error) {
        throw refusal(error.what());
    }
    // A new player starts in the first level, so a configuration without it is refused here,
    // before the player's state is even requested.
    if (!world().levelPrototypes()->getProtoByNumber(1)) {
        throw refusal("no map has the first level");
    }
}

// Both ways end in `onPlayerState`: a developer's state comes from an asset within this call, any
// other from the server later. A missing debug asset is passed on as an empty text.
void GameController::requestPlayerState() {
    if (ApplicationProperties::IS_DEVELOPER) {
        const Value* state = Assets::getObject("debug_state");
        onPlayerState(state ? toJson(*state) : "");
    } else {
        _answers.await(server().loadPlayerInfo(), {this, &GameController::onPlayerState});
    }
}

void GameController::onPlayerState(const Value& text) {
    readPlayer(text.toString());
    _userController = make<UserController>(system());
    system().uiVariables()->showAll();
    player().dispatchEvent(DataBaseEvent(Event::CHANGE, true));
    _userController->saveUser();
    // What the store still holds from an earlier run is credited once and reported even if the
    // player never opens the bank.
    if (IPurchaseController* purchases = system().purchaseController()) {
        purchases->settleOwed();
    }

    // Needs the user controller made above: letters are credited through its journal and saved by
    // it. The interval of 180,000 ms means a check every three minutes.
    _mailController = make<MailController>(system(), player().gifts(), MAIL_CHECK_INTERVAL);
    _questsController = make<QuestController>(system());
    _crossPromoController = make<CrossPromoController>(system());
    _questsController->init({this, [this] { _questsController->refresh(); }});
    trackPlayer();
    loadFriends();
}

void GameController::readPlayer(const std::string& text) {
    try {
        player().readExternal(*parseSavedState(text));
    } catch (const Error& error) {
        // Going on would save half a player over the whole one.
        throw FatalError(fmt::format("Cannot read the player's state: {}", error.what()));
    }
    // The profile is read after the saved state, so what it carries is laid over that state;
    // without a profile the state stays as saved.
    const Value& profile = system().socialData()->USER_SOCIAL_DATA;
    if (!ApplicationProperties::IS_MOBILE) {
        // Has to follow the reading of the saved state, which brings `dateCreated`.
        social().trackAPA({.uid = social().uid(), .ts = player().dateCreated(), .socialResponse = profile});
    }
    if (profile.hasValue()) {
        player().readExternal(profile);
    }
}

// Only ids that are set are sent; with neither of them the data is an empty JSON object.
void GameController::trackPlayer() {
    Value ids = Value::object();
    if (!ApplicationProperties::ADV_UID.empty()) {
        ids.set("advUID", ApplicationProperties::ADV_UID);
    }
    if (!ApplicationProperties::ENV_UID.empty()) {
        ids.set("envUID", ApplicationProperties::ENV_UID);
    }
    social().trackUserInformation({.level = player().levels()->amount(), .data = toJson(ids)});
}

// Continues in `init` either way: at once on a phone, but on the web only when the loader calls
// back.
void GameController::loadFriends() {
    if (ApplicationProperties::IS_MOBILE) {
        // On a phone the synchronisation brings the friends.
        const Value nobody = Value::array();
        player().readExternal(Value::object({{"friends", nobody}, {"appFriends", nobody}, {"nonAppFriends", nobody}}));
        init();
    } else {
        // Held in a member so that the loader lives until it has called back.
        _friendsLoader = make<WebFriendsLoader>(system(), Callback<>{this, &GameController::init});
        _friendsLoader->load();
    }
}

void GameController::init() {
    Application::components()->freeze(true);
    initComponents();
    // A setting of 0 turns the idle invitation off: nothing listens then.
    if (ConfigBubbles::idleSecondsForInvite.intValue() != 0) {
        system().idleController()->addEventListener(IdleControllerEvent::IDLE, {this, &GameController::onIdle});
    }
    reportStartProgress();
}

// Does nothing once the map has been greeted. A start in the first level leaves
// `_isComponentsInited` false, so a later call chooses a screen again.
void GameController::initComponents() {
    if (!_isComponentsInited) {
        startComponent();
        // Only the map thaws the screens again.
        Application::components()->freeze(_awaitsMap);
    }
}

// Tells the quests what the player had already reached before this run. A name for which
// `getObstacle` gives 0 is passed over.
void GameController::reportStartProgress() {
    CreditJournal& journal = _userController->journal();
    for (const std::string& name : player().familiarObstacles()) {
        if (const int obstacle = QuestType::getObstacle(name)) {
            journal.tellProgress(QuestType::OBSTACLE_ENCOUNT, obstacle, 1);
        }
    }
    journal.tellProgress(QuestType::STARS_GAIN, 0, player().stars());
}

void GameController::onIdle(IdleControllerEvent& event) {
    // Idle reports repeat while the pointer rests, so an invitation that is already open must not
    // be opened again. They come in steps of five seconds: with a setting of 12, the reports of 5
    // and 10 do nothing and that of 15 opens the dialog.
    if (event.seconds >= ConfigBubbles::idleSecondsForInvite.intValue() &&
        !DialogManager::isDialogOpen(DialogBindings::INVITE_FRIENDS_DIALOG)) {
        DialogManager::open(DialogBindings::INVITE_FRIENDS_DIALOG);
        system().trackEvent("InactionTrigger", NO_VALUE, "Interface", "Map");
    }
}

void GameController::startComponent() {
    if (player().levels()->amount() == 1) {
        Application::components()->hidePreloader();
        // Having one level marks a new player, who skips the map; the level's configuration must
        // be loaded before the scene can be shown.
        player().levels()->last()->proto()->loadConfig({this, &GameController::startFirstLevel});
    } else if (_readyMap && _readyMap.get() == Application::components()->take(ComponentRegistry::MAP)) {
        greetOnMap();
    } else {
        // Set before `show`, so that a map that becomes ready within that call is greeted as well.
        _awaitsMap = true;
        Application::components()->show(ComponentRegistry::MAP, {.baseController = &system()});
    }
}

void GameController::startFirstLevel(const Result<void>& loaded) {
    const LevelPrototypeData& level = *player().levels()->last()->proto();
    if (!loaded) {
        throw FatalError(fmt::format("Cannot use the first level, {}: {}", level.url(), loaded.error()));
    }
    const auto play = make<LevelData>();
    play->levelConfig = level.config();
    play->levelIdent = level.ident();
    ComponentManager& screens = *Application::components();
    // A map may have been shown before play began; it goes before the scene comes.
    screens.destroy(ComponentRegistry::MAP);
    screens.show(ComponentRegistry::SCENE, {.baseController = &system(), .config = play, .ident = level.ident()});
}

void GameController::onMapReady() {
    _readyMap = Application::components()->take(ComponentRegistry::MAP);
    // Clearing the flag as it is read keeps a map that becomes ready again later from being
    // greeted twice. If play has not asked yet, the map is only remembered for `startComponent`.
    if (std::exchange(_awaitsMap, false)) {
        greetOnMap();
    }
}

void GameController::greetOnMap() {
    Application::components()->hidePreloader();
    queueStartupDialogs();
    _isComponentsInited = true;
    Scheduler::current().frames().delay(UNFREEZE_DELAY, {this, [] { Application::components()->freeze(false); }});
    _crossPromoController->tryShowCrossPromo(CrossPromoController::TYPE_3);
    // Comes after the dialogs of the start, so a lock dialog joins the queue behind them.
    _levelGatesController->processLevelLock(player().levels()->last());
}

void GameController::queueStartupDialogs() {
    const bool onWeb = !ApplicationProperties::IS_MOBILE;
    // What a win unlocked, if the game ended while it played out.
    showUnseenUnlocks(system());
    if (player().hasSalePack()) {
        DialogManager::open(DialogBindings::OFFER_DIALOG, true);
    }
    if (!world().dailyBonus()->bonusID().empty()) {
        // With a daily bonus the invitation is left out and its bit stays clear, so it can still
        // come at a later start without one.
        DialogManager::open(DialogBindings::DAILY_DIALOG, true);
    } else if (onWeb) {
        queueFirstInvitation();
    }
    if (player().gifts()->numChildren() > 0) {
        DialogManager::open(DialogBindings::MAILBOX_DIALOG, true);
    }
    if (onWeb && !player().nonGiftedFriendsIDs().empty()) {
        DialogManager::open(DialogBindings::SEND_GIFT_DIALOG, true);
    }
    giveNoLivesGiftIfDue(system());
}

void GameController::queueFirstInvitation() {
    // A `windowsConfig` of 3 lacks bit 4, so the invitation is shown and 7 is saved; at the next
    // start 7 & 4 is 4 and nothing happens. The save comes before the dialog, so a game that ends
    // while it is open does not count as never having shown it.
    if (!(player().windowsConfig() & INVITATION_SHOWN)) {
        player().readExternal(Value::object({{"windowsConfig", player().windowsConfig() | INVITATION_SHOWN}}));
        _userController->saveUser();
        DialogManager::open(DialogBindings::INVITE_FRIENDS_DIALOG, true,
                            Value::object({{"st1", "invite"}, {"st2", "direct"}, {"st3", "pop_up"}}));
    }
}

} // namespace vavar
