#pragma once

#include "gamePrototype/base/BaseCommand.h"
#include "gamePrototype/modules/level/events/LevelEvent.h"

namespace vavar::match3::board {

/// Has the board built as its module opens, before there is a view.
class StartupCommand final : public BaseCommand {
public:
    using BaseCommand::BaseCommand;

    void execute() override { dispatchForChannel(Modules::NONE, LevelEvent(LevelEvent::CREATE_LEVEL)); }
};

} // namespace vavar::match3::board
