/*
 * Shows what was unlocked and carries the share of it through to the post and the reward. Both the
 * close and the share button lead to `shareAndClose`, which differs for them only in the explicit
 * flag and keeps the dialog open when `share` says the player must connect first. In that case a
 * flag is left behind, and the end of a successful synchronization takes the share up again. The
 * table of kinds decides the layout and the wording of the post.
 */
#include "gamePlatform/display/windows/unlock/UnlockDialog.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/data/quests/QuestType.h"
#include "gamePlatform/display/ui/UIActionTypes.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/display/windows/parts/DialogPicture.h"
#include "gamePlatform/display/windows/parts/askFriends.h"
#include "gamePlatform/display/windows/parts/storyTracker.h"
#include "gamePlatform/ui/UIFactory.h"
#include "mobile/social/FacebookSyncManager.h"
#include "runtime/display/Image.h"
#include "runtime/motion/Tween.h"

namespace vavar {

namespace {

constexpr std::string_view PLAIN_LAYOUT = "layout^unlockWindow";
constexpr Seconds PICTURE_DELAY = 0.5;
constexpr Seconds PICTURE_FADE = 0.5;

/// How one type of unlock looks, and how it is posted.
struct Kind {
    std::string_view type;
    std::string_view layoutKey;
    std::string_view story;
    std::string_view storySection;
    std::string_view trackedAs;
};

// A type without a row here gets the plain layout and is closed without a post or a reward. A new
// type needs a row for both.
constexpr Kind KINDS[] = {
    {UnlockDialogConstants::BOOSTER, PLAIN_LAYOUT, "post_new_booster", "opengraph_boosters", "unlock"},
    {UnlockDialogConstants::OBSTACLE, "layout^unlockObstacleWindow", "post_new_obstacle", "opengraph_obstacles",
     "encounter"},
    {UnlockDialogConstants::BOSS, "layout^unlockBossWindow", "post_beat_boss", "opengraph_bosses", "encounter"},
    {UnlockDialogConstants::LOCATION, "layout^unlockLocationWindow", "post_new_location", "opengraph_locations",
     "unlock"},
    {UnlockDialogConstants::AMULET, PLAIN_LAYOUT, "post_new_amulet", "opengraph_amulets", "unlock"},
};

// The result points into a constant table, so it stays valid for callbacks that outlive the
// dialog.
const Kind* kindOf(std::string_view type) {
    const auto* found = std::ranges::find(KINDS, type, &Kind::type);
    return found == std::end(KINDS) ? nullptr : found;
}

std::string_view layoutKeyOf(std::string_view type) {
    const Kind* kind = kindOf(type);
    // A kind's own layout is used only if the factory knows its key. Otherwise the plain one
    // stands in, so a missing special layout does not stop the announcement.
    return kind && UIFactory::inst().hasKey(kind->layoutKey) ? kind->layoutKey : PLAIN_LAYOUT;
}

void postStory(const Kind& kind, const std::string& value, bool isExplicit) {
    const auto text = [&](const std::string& key) {
        return LocalizationController::current()->getLocaleInURLEncode(kind.storySection, key);
    };
    // Boosters name their title key the other way round: the value "abc" gives "abc_title" for a
    // booster and "title_abc" for the other kinds. The image and description keys have one form
    // for all.
    const std::string titleKey = kind.type == UnlockDialogConstants::BOOSTER ? value + "_title" : "title_" + value;
    const int lastLevel = SystemController::current()->player()->levels()->last()->proto()->number();
    const SocialCallback onAnswer = storyTracker(isExplicit, std::string(kind.trackedAs), lastLevel);
    SystemController::current()->socialController()->postOpenGraph(
        std::string(kind.story), isExplicit, onAnswer,
        {text(titleKey), text("image_" + value), text("description_" + value)});
}

void fadeIn(Image* picture) {
    if (picture) {
        // Transparent for half a second and then half a second of fading, so the picture is fully
        // seen one second after it arrives.
        picture->setAlpha(0);
        tween(picture, PICTURE_FADE).delay(PICTURE_DELAY).alpha(1);
    }
}

} // namespace

// The base class is built before the members, so `layoutKeyOf` reads the type before it is moved
// into `_type`.
UnlockDialog::UnlockDialog(std::string type, std::string value, std::string title, std::string upperText,
                           std::string lowerText, bool showFireworks, bool showPresent)
    : LayoutDialog(layoutKeyOf(type)),
      _type(std::move(type)),
      _value(std::move(value)),
      _title(std::move(title)),
      _upperText(std::move(upperText)),
      _lowerText(std::move(lowerText)),
      _showFireworks(showFireworks),
      _showPresent(showPresent) {}

void UnlockDialog::initLayoutContent() {
    // Closing is also a share, though not an explicit one, so off mobile it can post as well.
    layout()->addActionListener(UIActionTypes::CLOSE_ROOT, {this, [this] { shareAndClose(false); }});
    layout()->addActionListener(UIActionTypes::SHARE, {this, [this] { shareAndClose(true); }});
    showTexts();
    layout()->setChildVisible("decorFireworks", _showFireworks);
    layout()->setChildVisible("decorPresent", _showPresent);
    // The two groups of elements are opposites, told apart by a part of their names. One of them
    // is shown and the other hidden.
    layout()->setChildVisible(NamePattern("_Synced"), !mustConnectFirst());
    layout()->setChildVisible(NamePattern("_NonSynced"), mustConnectFirst());
    showPicture();
    FacebookSyncManager::instance().BROADCASTER_ON_SYNC_END_SUCCESS.add({this, &UnlockDialog::onSynchronized});
}

void UnlockDialog::showTexts() {
    layout()->setLabelText("tfHeader", _title);
    layout()->setLabelText("tfInfoTop", _upperText);
    layout()->setLabelText("tfInfoBottom", _lowerText);
    setLabelTranslation("tfButton", "unlock_window", "button_text");
}

void UnlockDialog::showPicture() {
    // The path of the picture is itself looked up among the translations, under a key made of the
    // type and the value.
    const std::string path = translate("unlock_window", fmt::format("image_{}_{}", _type, _value));
    _picture = make<DialogPicture>(path, layout()->child("imagePlaceholder"), Callback<Image*>{this, fadeIn});
}

void UnlockDialog::shareAndClose(bool isExplicit) {
    if (share(isExplicit)) {
        close();
    }
}

void UnlockDialog::onSynchronized() {
    // Synchronization may also end for reasons that have nothing to do with this dialog. Only a
    // share that was held back earlier is taken up again.
    if (_sharesOnceConnected) {
        shareAndClose(true);
    }
}

bool UnlockDialog::share(bool isExplicit) {
    // Comes before the check for a connection, so that on mobile a plain close posts nothing and
    // is not held up by a request to connect.
    if (ApplicationProperties::IS_MOBILE && !isExplicit) {
        return true;
    }
    if (mustConnectFirst()) {
        _sharesOnceConnected = true;
        DialogManager::open(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG);
        return false;
    }
    if (const Kind* kind = kindOf(_type)) {
        // All three must hold: a boss with a present asks for the reward when the share button is
        // pressed, but merely closing the same dialog asks for none.
        const bool asksForReward = isExplicit && _showPresent && _type != UnlockDialogConstants::AMULET;
        // The world hears of an unlock only once the win that brought it is on disk: a restart that
        // lost the win would bring the unlock, its post and its reward again.
        UserController* user = system()->gameController()->userController();
        // The dialog closes as soon as this method returns true, and the journal may call back
        // later. So the callback is bound to the user controller, and it copies the type and the
        // value instead of reaching for the dialog.
        user->journal().tell({user, [kind, asksForReward, isExplicit, type = _type, value = _value] {
                                  if (asksForReward) {
                                      askForReward(type, value);
                                  }
                                  postStory(*kind, value, isExplicit);
                              }});
    }
    return true;
}

void UnlockDialog::askForReward(const std::string& type, const std::string& value) {
    IServerController* server = SystemController::current()->serverController();
    const Callback<> ask{server, [server, type, value] { server->askRewardForUnlock(type, value); }};
    FacebookSyncManager& sync = FacebookSyncManager::instance();
    // Where synchronization is supported but not yet done, the request waits for the next
    // successful one and is sent once. It holds copies of its values and does not depend on the
    // dialog, which may be gone by then.
    if (!sync.isSupported() || sync.isSynchronized()) {
        ask();
    } else {
        sync.BROADCASTER_ON_SYNC_END_SUCCESS.addOnce(ask);
    }
}

} // namespace vavar
