/*
 * Adds frames, arrows and avatars to the panels that the base class has filled, choosing them by
 * winner and by brag mode.
 */
#include "gamePlatform/display/windows/brag/BragDialog.h"

#include "gamePlatform/data/user/UserData.h"
#include "gamePlatform/display/extension/AvatarLoader.h"

namespace vavar {

void BragDialog::initLayoutContent() {
    BragDialogBase::initLayoutContent();
    layout()->setChildVisible("imgBackward", isByLevel());
}

void BragDialog::decoratePanel(LayoutController& panel, const UserData& user) {
    // This flag alone decides the colour: yellow parts for the winner, blue for the other. By
    // score, the winner gets a background behind the value instead of an arrow.
    const bool isWinner = user.isGod();
    panel.setChildVisible("imgYellowFrame", isWinner);
    panel.setChildVisible("imgYellowArrow", isWinner && isByLevel());
    panel.setChildVisible("imgValueBackward", isWinner && !isByLevel());
    panel.setChildVisible("imgBlueFrame", !isWinner);
    panel.setChildVisible("imgBlueArrow", !isWinner && isByLevel());

    if (UIComponent* holder = panel.child("imgAvatar")) {
        // The avatar is a square whose side is the holder's configured width; the height is not
        // read.
        const double side = holder->config()->getWidth();
        const auto avatar = holder->addNew<AvatarLoader>();
        avatar->setSize(side, side);
        avatar->setSource(user.icon());
    }
}

} // namespace vavar
