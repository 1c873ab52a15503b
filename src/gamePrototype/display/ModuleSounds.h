#pragma once

#include "gamePlatform/managers/SoundManager.h"
#include "gamePrototype/ModuleServices.h"

namespace vavar::match3 {

/// Plays the module's sounds through the platform's sound manager.
class ModuleSounds final : public IModuleSounds {
public:
    void playSound(std::string_view id) override { SoundManager::getInstance().playSound(id); }
};

} // namespace vavar::match3
