#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"
#include "runtime/base/Result.h"

namespace vavar {

class FileBrowser;
class KeyboardEvent;
class LevelData;
class UserLevelData;

/// What stands between the map and a play. It waits for the level's file, closes unseen when lives
/// are short or a gate is shut, and on `play` replaces the map with the level screen.
class StartLevelDialogBase : public LayoutDialog {
public:
    ~StartLevelDialogBase() override;

    virtual void play();

protected:
    explicit StartLevelDialogBase(UserLevelData* level);

    void construct() override;
    void initLayoutContent() override;
    void destruct() override;

    void startLevel();
    /// For developers: Ctrl+Shift+K drops the map, and Ctrl+Shift+O plays a level file from the disk.
    void handler_keyDown(KeyboardEvent& event);
    void parseLevelData(const Result<std::string>& file);

    Ref<UserLevelData> _level;
    Ref<LevelData> _levelData;

private:
    void onLevelFile(const Result<void>& outcome);
    void releasePreloader();
    void admit();
    [[nodiscard]] bool hasLivesToPlay() const;
    void offerLives();
    void offerUnlimitedLivesOn(std::string_view action, std::string_view period);

    Ref<FileBrowser> _browser;
    bool _holdsPreloader = false;
};

} // namespace vavar
