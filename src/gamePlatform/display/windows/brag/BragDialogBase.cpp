/*
 * Compares the current player with an overtaken friend, by level reached or by points, and posts
 * the story. The constructor turns the mode into a layout, a text branch and a flag that the other
 * methods read. Each panel gets its name and value first and then goes to the subclass for
 * decoration. Both ways out pass through share(), which may post, skip the post or ask the player
 * to connect.
 */
#include "gamePlatform/display/windows/brag/BragDialogBase.h"

#include "gamePlatform/ApplicationProperties.h"
#include "gamePlatform/controllers/Controllers.h"
#include "gamePlatform/controllers/localization/LocalizationController.h"
#include "gamePlatform/display/windows/base/DialogBindings.h"
#include "gamePlatform/display/windows/base/DialogManager.h"
#include "gamePlatform/display/windows/parts/askFriends.h"
#include "gamePlatform/display/windows/parts/shownName.h"
#include "gamePlatform/display/windows/parts/storyTracker.h"
#include "gamePlatform/ui/UIFactory.h"
#include "runtime/io/Url.h"

#include <fmt/format.h>
#include <locale>

namespace vavar {

namespace {

std::string_view layoutKeyFor(std::string_view mode) {
    // This layout is optional: without its key, level mode falls back to the common window.
    constexpr std::string_view SIDE_BY_SIDE = "layout^BragWindow2";
    return mode == BragDialogMode::MODE_LEVEL && UIFactory::inst().hasKey(SIDE_BY_SIDE) ? SIDE_BY_SIDE
                                                                                        : "layout^BragWindow";
}

/// With the device's grouping of digits, if it has any.
std::string localNumber(int number) {
    // The constructor of std::locale throws when the environment names a locale that is not
    // available. The number then appears without grouping: 12500 rather than, say, 12,500.
    try {
        return fmt::format(std::locale(""), "{:L}", number);
    } catch (const std::runtime_error&) {
        return std::to_string(number);
    }
}

} // namespace

// The winner is always the current player; only the loser is passed in. The mode also becomes part
// of the text key, as in "friend_pass_level".
BragDialogBase::BragDialogBase(const std::string& mode, UserData* loser, LevelPrototypeData* level)
    : LayoutDialog(layoutKeyFor(mode)),
      _isByLevel(mode == BragDialogMode::MODE_LEVEL),
      _loser(loser),
      _winner(system()->player()),
      _level(level),
      _branch("friend_pass_" + mode) {}

void BragDialogBase::initLayoutContent() {
    layout()->addActionListener("close:root", {this, &BragDialogBase::shareImplicitAndClose});
    layout()->addActionListener("share", {this, &BragDialogBase::shareExplicitAndClose});
    setLabelTranslation("tfTitle", _branch, "title");
    setLabelTranslation("tfSubtitle", _branch, "text_top");
    // The player has moved on to the next level, and the friend is still stuck on this one.
    fillPanel("uiWinner", *_winner, std::to_string(_level->number() + 1));
    // Both last arguments are keys in "level_names": on level 12 the winner's is "13". By score
    // they go unused and points are shown instead.
    fillPanel("uiLoser", *_loser, _level->ident());
}

void BragDialogBase::fillPanel(std::string_view name, const UserData& user, const std::string& levelIdent) {
    UIComponent* element = layout()->child(name);
    if (!element) {
        return;
    }
    // Both panels use the same child names, so each needs a controller over its own element to
    // keep the lookups apart.
    const auto panel = make<LayoutController>()->initByComponent(element);
    showName(*panel, "tfUserName", user);
    panel->setPlainLabelText("tfValue",
                             _isByLevel ? translate("level_names", levelIdent) : std::to_string(pointsOf(user)));
    decoratePanel(*panel, user);
}

void BragDialogBase::shareImplicitAndClose() {
    // The result is ignored on purpose of closing: the dialog goes away even if share() has just
    // asked the player to connect.
    share(false);
    close();
}

void BragDialogBase::shareExplicitAndClose() {
    // The dialog stays when the player must connect first, so the share button can be pressed
    // again afterwards.
    if (share(true)) {
        close();
    }
}

bool BragDialogBase::share(bool isExplicit) {
    // On mobile, merely closing the dialog posts nothing. This test precedes the connection check,
    // so closing there never brings up the request to connect.
    if (ApplicationProperties::IS_MOBILE && !isExplicit) {
        return true;
    }
    if (mustConnectFirst()) {
        DialogManager::open(DialogBindings::FACEBOOK_SYNC_MOTIVATION_DIALOG);
        return false;
    }
    post(isExplicit);
    return true;
}

void BragDialogBase::post(bool isExplicit) const {
    // The order has to match the places in the description text. By level it is level, friend; by
    // score it is level, winner's points, loser's points, friend.
    ValueArray facts{Value(translate("level_names", _level->ident()))};
    if (!_isByLevel) {
        facts.emplace_back(localNumber(pointsOf(*_winner)));
        facts.emplace_back(localNumber(pointsOf(*_loser)));
    }
    facts.emplace_back(_loser->name());

    const LocalizationController& locale = *LocalizationController::current();
    const std::string_view section = _isByLevel ? "opengraph_pass_friend" : "opengraph_beat_friend";
    system()->socialController()->postOpenGraph(
        "post_beat_friend", isExplicit, storyTracker(isExplicit, _isByLevel ? "pass" : "beat", _level->number()),
        {encodeUri(_loser->name()), locale.getLocaleInURLEncode(section, "image"),
         locale.getLocaleInURLEncode(section, "description", facts)});
}

// Reached in score mode only, where both users need a record for this level, because the result of
// the lookup is used directly.
int BragDialogBase::pointsOf(const UserData& user) const {
    return user.levels()->getLevelByIdent(_level->ident())->points();
}

} // namespace vavar
