#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

class DialogPicture;

/// Announces a new region, booster, obstacle, boss or amulet with its picture, and offers to share
/// the news. The present stands for a reward that sharing earns.
class UnlockDialog final : public LayoutDialog {
public:
    /// The type is one of `UnlockDialogConstants`, and the value the ident of what was unlocked.
    UnlockDialog(std::string type, std::string value, std::string title = {}, std::string upperText = {},
                 std::string lowerText = {}, bool showFireworks = false, bool showPresent = false);

private:
    void initLayoutContent() override;
    void showTexts();
    void showPicture();

    void shareAndClose(bool isExplicit);
    void onSynchronized();
    /// False if the player has to connect first.
    bool share(bool isExplicit);
    static void askForReward(const std::string& type, const std::string& value);

    std::string _type;
    std::string _value;
    std::string _title;
    std::string _upperText;
    std::string _lowerText;
    bool _showFireworks;
    bool _showPresent;
    bool _sharesOnceConnected = false;
    Ref<DialogPicture> _picture;
};

} // namespace vavar
