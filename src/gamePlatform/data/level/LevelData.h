#pragma once

#include "gamePlatform/data/Fields.h"
#include "gamePlatform/data/level/ILevelPrototypeConfig.h"

namespace vavar {

/// What the level screen needs to start one play.
class LevelData final : public Object {
public:
    static constexpr std::string_view LEVEL_MODE_BASKETS = "0";
    static constexpr std::string_view LEVEL_MODE_ANIMALS = "1";
    static constexpr std::string_view LEVEL_MODE_BOXES = "2";
    static constexpr std::string_view LEVEL_MODE_BOSS = "3";

    Ref<ILevelPrototypeConfig> levelConfig;
    std::string levelIdent;
    /// The amulets taken into the play.
    Idents amulets;

    /// Unless it was set, the mode that the configuration had when this was first asked.
    [[nodiscard]] std::string levelMode() const;
    void setLevelMode(std::string mode) { _levelMode = std::move(mode); }

    [[nodiscard]] int boosterChargesTotal() const;

private:
    mutable std::optional<std::string> _levelMode;
};

} // namespace vavar
