/*
 * Fills the two panels of the brag dialog with avatars and makes them swap places. Each decorated
 * panel starts where the other one ends, so the winner's moves ahead while the loser's falls
 * behind. By level the panels move across, otherwise down the dialog.
 */
#include "game/dialogs/BragDialog.h"

#include "gamePlatform/data/user/UserData.h"
#include "gamePlatform/display/extension/AvatarLoader.h"
#include "gamePlatform/ui/UIFactory.h"
#include "runtime/motion/Tween.h"

namespace vavar::game {

namespace {

constexpr double AVATAR_SIDE = 128;
constexpr Seconds OVERTAKING_TIME = 1;

/// The two places that the panels swap.
struct Places {
    double ahead;
    double behind;
};

// Ahead is the larger x here but the smaller y below, as y grows downwards.
constexpr Places ACROSS{210, 30};
constexpr Places DOWN{135, 315};

} // namespace

void BragDialog::initLayoutContent() {
    BragDialogBase::initLayoutContent();
    layout()->setChildVisible("imgBackward", !isByLevel());
}

void BragDialog::decoratePanel(LayoutController& panel, const UserData& user) {
    if (UIComponent* holder = panel.child("imgAvatar")) {
        const auto photo = holder->addNew<Sprite>();
        photo->setMask(UIFactory::inst().createViewElement("avatarMask", UIFactory::properties({{"align", "C,M"}})));
        const auto avatar = photo->addNew<AvatarLoader>();
        avatar->setSize(AVATAR_SIDE, AVATAR_SIDE);
        avatar->setSource(user.icon());
    }
    overtake(*panel.view(), user.isGod());
}

void BragDialog::overtake(UIComponent& panel, bool isWinner) const {
    // The layout is settled first and the panel then taken out of it, or a later pass could undo
    // the position set here.
    layout()->view()->validate();
    panel.setIncludeInLayout(false);

    const auto [ahead, behind] = isByLevel() ? ACROSS : DOWN;
    const auto read = isByLevel() ? &DisplayObject::x : &DisplayObject::y;
    const auto write = isByLevel() ? &DisplayObject::setX : &DisplayObject::setY;
    (panel.*write)(isWinner ? behind : ahead);
    // By level, the winner's x runs from 30 to 210 and the other's from 210 to 30.
    tween(&panel, OVERTAKING_TIME).to(read, write, isWinner ? ahead : behind).ease(ease::bounceOut);
}

} // namespace vavar::game
