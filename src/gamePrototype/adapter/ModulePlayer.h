#pragma once

#include "gamePrototype/ModuleServices.h"

namespace vavar {

class SystemController;

/// The local player's boosters and attempts, as the match-3 module reads and spends them.
class ModulePlayer final : public match3::IModulePlayer {
public:
    explicit ModulePlayer(SystemController& system) : _system(system) {}

    [[nodiscard]] Booster booster(std::string_view ident) override;
    void setBoosterCount(std::string_view ident, int num) override;
    void saveUser() override;
    [[nodiscard]] std::optional<int> attempts(std::string_view levelIdent) override;

private:
    SystemController& _system;
};

} // namespace vavar
