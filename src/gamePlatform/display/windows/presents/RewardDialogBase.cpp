/*
 * Fills the reward layout from the fields that the subclass has set, showing either the share
 * controls or the claim ones, and binds the actions to virtual methods.
 */
#include "gamePlatform/display/windows/presents/RewardDialogBase.h"

#include "gamePlatform/utils/translate.h"

namespace vavar {

void RewardDialogBase::initLayoutContent() {
    for (const std::string_view name : {"btnShare", "shareTf", "btnClose"}) {
        layout()->setChildVisible(name, _shareMode);
    }
    for (const std::string_view name : {"btnClaim", "claimTf"}) {
        layout()->setChildVisible(name, !_shareMode);
    }
    layout()->addActionListener("close:root", {this, &RewardDialogBase::onClose});
    layout()->addActionListener("claim", {this, &RewardDialogBase::onClaim});
    layout()->addActionListener("share", {this, &RewardDialogBase::onShare});

    layout()->setPlainLabelText("tfSubtitle", _subtitle);
    const std::string_view infoKey = _shareMode ? "share_bottom_text" : "claim_bottom_text";
    // The text is optional: without a translation the label is emptied.
    const bool hasInfo = ITranslator::current()->hasLocale("reward_window", infoKey);
    layout()->setPlainLabelText("tfInfo", hasInfo ? translate("reward_window", infoKey) : "");
    // With an empty path no load is started, so onPictureEnd does not follow either.
    if (!_imagePath.empty()) {
        loadPicture(_imagePath);
    }
}

} // namespace vavar
