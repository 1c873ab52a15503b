/*
 * Runs the shared part of the dialog after a level, from picking its layout to the work left over
 * when it closes. Building it wires the buttons, updates the streak of wins and hands over to
 * showWin or showLoss. The streak lives in the session data, so askForLike reads at closing what
 * countStreak stored at building. After a win the buttons post, brag and lead to the next level;
 * after a loss they send events from the dialog, and close() reports on the stage instead.
 */
#include "gamePlatform/display/windows/level/EndLevelDialogBase.h"
#include "gamePlatform/display/windows/askfriends/FriendLeaderboard.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/gfx/EndLevelDialogEvent.h"
#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/data/SessionTemporaryData.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "gamePlatform/display/Application.h"
#include "gamePlatform/display/gui/options/Toggle.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/display/windows/parts/storyTracker.h"
#include "gamePlatform/ui/UIFactory.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/display/Stage.h"

namespace vavar {

namespace {

/// A player with more levels than this is asked, once, to like the game.
constexpr int LEVELS_BEFORE_LIKE = 4;

// The pair with the suffix 2 is used only if both keys exist, and is chosen by the reason.
// Otherwise the result of the level decides, so a loss on mobile gives
// "layout^endLevelNegativeMobile".
std::string layoutKeyFor(const EndLevelInfo& info) {
    const UIFactory& ui = UIFactory::inst();
    if (ui.hasKey("endLevelNegative2") && ui.hasKey("endLevelPositive2")) {
        return EndLevelReason::isBad(info.reason) ? "endLevelNegative2" : "endLevelPositive2";
    }
    const std::string key = info.isWin() ? "layout^endLevelPositive" : "layout^endLevelNegative";
    return ApplicationProperties::IS_MOBILE ? key + "Mobile" : key;
}

/// In a browser the player is always logged in.
bool isConnected() {
    return !ApplicationProperties::IS_MOBILE || FacebookSyncManager::instance().isSynchronized();
}

// Counts closings and opens the reminder once the count has reached the limit. With a limit of 3
// and a count of 0, three closings raise it to 3 and the fourth opens the dialog and starts again
// from 0. Closings while connected are counted too, so a player who loses the connection may be
// reminded at the next one.
void remindToConnect() {
    int& closings = ApplicationProperties::LEVEL_START_CURRENT;
    if (!isConnected() && closings >= ApplicationProperties::FB_CONNECTION_REMINDER_PER_LEVELS) {
        DialogManager::open(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG, false);
        closings = 0;
    } else {
        ++closings;
    }
}

} // namespace

// The key is worked out from the parameter, because the base class is built before _info exists.
EndLevelDialogBase::EndLevelDialogBase(const EndLevelInfo& info) : LayoutDialog(layoutKeyFor(info)), _info(info) {}

void EndLevelDialogBase::close() {
    // Keeps the dialog alive to the end of the method: members are still read after
    // LayoutDialog::close(), which may release the last other reference.
    const Ref self(this);
    // Read before the base class closes, so that it tells the state the dialog was in until now.
    const bool wasShown = constructed();
    LayoutDialog::close();
    if (!wasShown) {
        return;
    }
    // Has to come before saveUser() below, so that the mark it sets on the player is part of what
    // is saved.
    askForLike();
    remindToConnect();
    EndLevelDialogEvent closed(EndLevelDialogEvent::CLOSE, _info.level, true);
    closed.continuePressed = _continuePressed;
    Application::current()->stage()->dispatchEvent(closed);
    GameController::current()->userController()->saveUser();
}

std::string EndLevelDialogBase::levelName() const {
    return translate("level_names", _info.level->proto()->ident());
}

void EndLevelDialogBase::initLayoutContent() {
    // Everything below relies on a level, from the leaderboard to the texts, so this test has to
    // stay first.
    if (!_info.level) {
        close();
        return;
    }
    // Stays null in a layout without a toggle; onContinue allows for that.
    _toggle = layout()->child<Toggle>("toggle");
    FriendLeaderboard::initializeAllIn(*layout()->view(), _info.level->proto());

    layout()->addActionListener(UIActionTypes::CLOSE_ROOT, {this, &EndLevelDialogBase::onClose});
    layout()->addActionListener(UIActionTypes::PLAY_NEXT, {this, &EndLevelDialogBase::onContinue});
    layout()->addActionListener("buyBubbles", {this, &EndLevelDialogBase::onBuyMoves});
    layout()->addActionListener("restart", {this, [this] { restart(true); }});

    // Comes before showWin and showLoss, so that they already find the new streak in the session
    // data.
    countStreak();
    if (_info.isWin()) {
        showWin();
    } else {
        showLoss();
    }
    // Set after showWin and showLoss, so these two lines have the last word on both blocks.
    layout()->setChildVisible("shareBlock", !system()->player()->appFriendsIDs().empty());
    layout()->setChildVisible("toggle", isConnected());
}

void EndLevelDialogBase::countStreak() const {
    int& streak = Application::SESSION_DATA().CONTRACT_WINS;
    // Win, win, loss, win gives 1, 2, 0, 1.
    streak = _info.isWin() ? streak + 1 : 0;
    // A win that is in memory only is not yet a win for the quest service.
    if (_info.isWin()) {
        GameController::current()->userController()->journal().tellProgress(QuestType::WIN_SEQUENCE, 0, streak);
    }
}

void EndLevelDialogBase::onContinue() {
    if (!_info.isWin()) {
        return;
    }
    // A layout without a toggle counts as a yes. A hidden toggle does no harm on mobile, as
    // postCompletion checks the connection itself.
    postCompletion(!_toggle || _toggle->selected());
    // Must be set before close(), which copies it into the event it dispatches.
    _continuePressed = true;
    close();

    if (ApplicationProperties::UI_OPEN_START_DIALOG_ON_CONTINUE) {
        // The last level has no next one, and the player is told that more is to come.
        if (UserLevelData* next = _info.level->next()) {
            DialogManager::open(DialogBindings::START_LEVEL_DIALOG, true, next);
        } else {
            DialogManager::open(DialogBindings::COMING_SOON, true);
        }
    }
    brag();
}

void EndLevelDialogBase::onClose() {
    if (_info.isWin()) {
        // Not explicit, so on mobile this posts nothing, while in a browser it still posts.
        postCompletion(false);
        brag();
        UserLevelData* next = _info.level->next();
        // Only a locked gate needs work here; an open one, or the end of the levels, leaves
        // nothing to do.
        if (next && next->gateStatus() == UserLevelGateStatus::LOCKED) {
            GameController::current()->levelGatesController()->processLevelLock(next);
        }
    } else {
        send(EndLevelDialogEvent::GIVE_UP);
    }
    close();
}

void EndLevelDialogBase::onBuyMoves() {
    // Without a price there is nothing to sell. The money is only checked here, and the purchase
    // is left to whoever receives the event.
    if (_info.cost && GameController::current()->checkMoney(*_info.cost)) {
        send(EndLevelDialogEvent::BUY_BUBBLES);
    }
}

void EndLevelDialogBase::restart(bool removeLife) {
    // Amulets are chosen in the start dialog, so with them a restart has to pass through it.
    if (!system()->worldData()->amuletPrototypes()->toArray().empty()) {
        send(EndLevelDialogEvent::GIVE_UP);
        DialogManager::open(DialogBindings::START_LEVEL_DIALOG, true, _info.level.get());
        close();
    } else if (system()->player()->lives() > 1) {
        // The last life is not enough: with 2 lives the restart is sent, with 1 the player is
        // offered more.
        send(removeLife ? EndLevelDialogEvent::RESTART : EndLevelDialogEvent::RESTART_FREE);
    } else {
        // The callback comes back with removeLife false, so a restart after a purchase goes out as
        // RESTART_FREE. It passes through the same checks again.
        DialogManager::open(DialogBindings::GET_MORE_LIVES_DIALOG, false, Callback<>{this, [this] { restart(false); }});
    }
}

void EndLevelDialogBase::send(std::string_view type) {
    dispatchEvent(EndLevelDialogEvent(type, _info.level));
}

void EndLevelDialogBase::brag() const {
    LevelPrototypeData* level = _info.level->proto();
    // Passing a friend by level counts only if there is a next level; passing one by score has no
    // such condition. Both may hold, and then two dialogs are opened.
    if (_info.beatByLevel && _info.level->next()) {
        DialogManager::open(DialogBindings::BRAG_DIALOG, false, "level", _info.beatByLevel.get(), level);
    }
    if (_info.beatByScore) {
        DialogManager::open(DialogBindings::BRAG_DIALOG, false, "score", _info.beatByScore.get(), level);
    }
}

void EndLevelDialogBase::postCompletion(bool isExplicit) const {
    // On mobile a post needs both the player's consent and a connection; in a browser it goes out
    // either way.
    if (ApplicationProperties::IS_MOBILE && !(isExplicit && isConnected())) {
        return;
    }
    const LocalizationController& locale = *Application::locale();
    const std::string& ident = _info.level->proto()->ident();
    const std::string image = locale.getLocaleInURLEncode("opengraph_levels", "image_" + ident);
    // A level without a picture in the localization is not posted at all.
    if (image.empty()) {
        return;
    }
    std::vector<std::string> values{
        "Level_" + ident, locale.getLocaleInURLEncode("level_names", ident), image,
        locale.getLocaleInURLEncode("opengraph_levels", "description", {levelName(), _info.score})};
    // The network hears of the win only once it is on disk.
    IEnvironmentMediator* network = system()->socialController();
    UserController* user = system()->gameController()->userController();
    // The lambda owns its strings and does not capture the dialog, because it may run after the
    // dialog has gone.
    user->journal().tell({user, [network, isExplicit, values = std::move(values),
                                 tracker = storyTracker(isExplicit, "complete", _info.level->proto()->number())] {
                              network->postOpenGraph("post_complete_level", isExplicit, tracker, values);
                          }});
}

void EndLevelDialogBase::askForLike() const {
    UserData& player = *system()->player();
    // The streak was raised when the dialog was built, so the win just shown already counts.
    if (_info.isWin() && Application::SESSION_DATA().CONTRACT_WINS >= 1 && !player.isCommunityLiked() &&
        player.levels()->amount() > LEVELS_BEFORE_LIKE) {
        // Set as soon as the window is requested, without waiting for an answer; this is what
        // limits the request to one.
        player.setIsCommunityLiked(true);
        system()->socialController()->showLikeWindow(Application::locale()->localeIdent());
        system()->trackEvent("Impression", NO_VALUE, "Interface", "LikeUs");
    }
}

} // namespace vavar
