/*
 * Decides whether a level may be started, and starts it. construct first makes sure that the
 * level's config is there, behind a preloader if it has to be loaded; admit then checks the
 * level's lock and the player's lives. Only when both allow it is the layout built; otherwise the
 * dialog closes, and a lack of lives opens the offer of more. startLevel replaces the map with the
 * scene and hands it the level data, which the subclass may have added to.
 */
#include "gamePlatform/display/windows/startLevel/StartLevelDialogBase.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/data/level/LevelData.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/windows/askfriends/FriendLeaderboard.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/managers/ComponentRegistry.h"
#include "gamePlatform/ui/UIFactory.h"
#include "runtime/base/Log.h"
#include "runtime/browse/FileBrowser.h"
#include "runtime/display/Stage.h"
#include "runtime/input/KeyboardEvent.h"

namespace vavar {

namespace {

// "startLevel2" is preferred wherever it exists; only without it does the platform decide.
std::string_view layoutKey() {
    if (UIFactory::inst().hasKey("startLevel2")) {
        return "startLevel2";
    }
    return ApplicationProperties::IS_MOBILE ? "layout^startLevelMobile" : "layout^startLevel";
}

} // namespace

StartLevelDialogBase::StartLevelDialogBase(UserLevelData* level)
    : LayoutDialog(layoutKey()), _level(level), _levelData(make<LevelData>()) {}

StartLevelDialogBase::~StartLevelDialogBase() = default;

void StartLevelDialogBase::construct() {
    if (_level->proto()->config()) {
        admit();
        return;
    }
    // Records that this dialog has a preloader to hide, whether the loading ends first or the
    // dialog does.
    _holdsPreloader = true;
    Application::components()->showPreloader();
    _level->proto()->loadConfig({this, &StartLevelDialogBase::onLevelFile});
}

void StartLevelDialogBase::destruct() {
    // Callbacks are dropped first, before the level data that they use is released.
    cancelCallbacks();
    releasePreloader();
    _levelData.reset();
    _browser.reset();
    LayoutDialog::destruct();
}

void StartLevelDialogBase::onLevelFile(const Result<void>& outcome) {
    releasePreloader();
    if (outcome) {
        admit();
    } else {
        logWarning("Level {} cannot be started: {}", _level->proto()->ident(), outcome.error());
        close();
    }
}

void StartLevelDialogBase::releasePreloader() {
    // The exchange clears the flag as it reads it, so a second call hides nothing: onLevelFile and
    // destruct may both come here.
    if (std::exchange(_holdsPreloader, false) && Application::components()) {
        Application::components()->hidePreloader();
    }
}

void StartLevelDialogBase::admit() {
    // Keeps the dialog alive to the end of this method: close may give up the last other
    // reference, and offerLives still reads a member after it.
    const Ref self(this);
    container()->stage()->addEventListener(KeyboardEvent::KEY_DOWN, {this, &StartLevelDialogBase::handler_keyDown});
    _levelData->levelConfig = _level->proto()->config();
    _levelData->levelIdent = _level->proto()->ident();

    // Worked out before processLevelLock runs, so nothing that call changes can affect the answer.
    const bool hasLives = hasLivesToPlay();
    // A true result ends the attempt, and lives are then not offered even if they are short.
    if (GameController::current()->levelGatesController()->processLevelLock(_level)) {
        close();
    } else if (hasLives) {
        LayoutDialog::construct();
        system()->trackEvent("Level_Start", NO_VALUE, "Interface", "Diary");
    } else {
        close();
        offerLives();
    }
}

bool StartLevelDialogBase::hasLivesToPlay() const {
    const UserData& player = *system()->player();
    // While unlimited lives last, neither the count of lives nor the cost matters.
    if (player.godModeSeconds() > 0) {
        return true;
    }
    const auto costs = _levelData->levelConfig->energyCosts();
    const int cost = _level->isPassed() ? costs.levelPassed : costs.levelNotPassed;
    // The higher of the two costs decides, and having exactly that many is enough: with costs of 1
    // and 5 the player needs 5 lives.
    return player.lives() >= std::max(cost, system()->worldData()->energySettings()->legacyLevelCost());
}

void StartLevelDialogBase::offerLives() {
    // This dialog is gone by the time lives are bought, so the callback belongs to the level.
    UserLevelData* level = _level;
    const Callback<> reopen{level, [level] { DialogManager::open(DialogBindings::START_LEVEL_DIALOG, true, level); }};
    DialogManager::open(DialogBindings::GET_MORE_LIVES_DIALOG, true, reopen);
}

void StartLevelDialogBase::initLayoutContent() {
    offerUnlimitedLivesOn("startLevel:buyUnlimLivesShort", "short");
    offerUnlimitedLivesOn("startLevel:buyUnlimLivesLong", "long");
    FriendLeaderboard::initializeAllIn(*layout()->view(), _level->proto());
}

void StartLevelDialogBase::offerUnlimitedLivesOn(std::string_view action, std::string_view period) {
    // The view is captured as it is, so its characters must outlive the layout's listeners. Both
    // callers pass string literals.
    const auto offer = [period] {
        DialogManager::open(DialogBindings::BUY_UNLIM_LIVES_DIALOG, false, std::string(period));
    };
    layout()->addActionListener(action, {this, offer});
}

void StartLevelDialogBase::play() {
    startLevel();
}

void StartLevelDialogBase::startLevel() {
    // As in admit, this keeps the dialog alive until close has returned.
    const Ref self(this);
    const ComponentControllerInfo args{.baseController = baseController(), .config = _levelData};
    ComponentManager& components = *Application::components();
    components.destroy(ComponentRegistry::MAP);
    components.show(ComponentRegistry::SCENE, args);
    // _holdsPreloader is not set for this one, so the dialog's end does not hide it.
    components.showPreloader();
    close();
}

void StartLevelDialogBase::handler_keyDown(KeyboardEvent& event) {
    if (!event.ctrlKey() || !event.shiftKey()) {
        return;
    }
    // With Ctrl and Shift held, K leaves the level without starting it, and O lets a level file be
    // chosen in place of the loaded config.
    if (event.keyCode() == 'K') {
        Application::components()->destroy(ComponentRegistry::MAP);
        Application::components()->destroy(ComponentRegistry::MAP_INTERFACE);
        close();
    } else if (event.keyCode() == 'O') {
        // Held in a member because the chosen file arrives later, through the callback.
        _browser = make<FileBrowser>(FileFilter{"xml", {".xml", ".txt", ".json"}});
        _browser->browse({this, &StartLevelDialogBase::parseLevelData});
    }
}

void StartLevelDialogBase::parseLevelData(const Result<std::string>& file) {
    // A file that could not be read passes its failure on as the config's, so the one check below
    // covers both reading and parsing.
    const auto config = file ? ApplicationProperties::LEVELCONFIG_IMPLEMENTATION(*file) : file.failure();
    if (!config) {
        logWarning("The chosen file is no level: {}", config.error());
        return;
    }
    _levelData->levelConfig = *config;
    // play is virtual, so a chosen file also starts with whatever the subclass adds, such as the
    // selected amulets.
    play();
}

} // namespace vavar
