#pragma once

#include "gamePlatform/display/windows/parts/ListDialog.h"

namespace vavar {

class UserQuestData;

struct QuestsDialogMode {
    static constexpr std::string_view QUESTS = "quests";
    /// Those whose goals lie in another game.
    static constexpr std::string_view CROSS_QUESTS = "crossQuests";
};

/// Lists the player's quests of one kind, those that can be claimed first. It has them fetched anew when
/// it opens, and once it has closed they no longer count as new.
class QuestsDialog final : public ListDialog {
public:
    /// How far a scroll button moves the list.
    static constexpr double SHIFT = 400;

    explicit QuestsDialog(std::string mode) : ListDialog("QuestsWindow"), _mode(std::move(mode)) {}

    void close() override;

private:
    void onCreate() override;
    void initLayoutContent() override;
    void destruct() override;
    void refresh();

    std::string _mode;
    std::vector<Ref<UserQuestData>> _quests;
};

} // namespace vavar
