#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

class LevelPrototypeData;
class UserData;

/// How a friend has been overtaken.
struct BragDialogMode {
    /// The friend is still stuck on the level that the player has passed.
    static constexpr std::string_view MODE_LEVEL = "level";
    static constexpr std::string_view MODE_SCORE = "score";
};

/// Shows the player and an overtaken friend side by side, and offers to tell the friend in a post.
/// A subclass adds the photos and whatever else its look needs.
class BragDialogBase : public LayoutDialog {
public:
    BragDialogBase(const std::string& mode, UserData* loser, LevelPrototypeData* level);

protected:
    void initLayoutContent() override;
    /// Finishes "uiWinner" or "uiLoser", whose name and value are already shown.
    virtual void decoratePanel(LayoutController& panel, const UserData& user) = 0;

    [[nodiscard]] bool isByLevel() const { return _isByLevel; }

    void shareImplicitAndClose();
    void shareExplicitAndClose();
    /// False if the player was asked to connect instead, and the dialog should stay.
    bool share(bool isExplicit);

private:
    void fillPanel(std::string_view name, const UserData& user, const std::string& levelIdent);
    void post(bool isExplicit) const;
    [[nodiscard]] int pointsOf(const UserData& user) const;

    bool _isByLevel;
    Ref<UserData> _loser;
    Ref<UserData> _winner;
    Ref<LevelPrototypeData> _level;
    std::string _branch;
};

} // namespace vavar
