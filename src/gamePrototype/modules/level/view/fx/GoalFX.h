#pragma once

#include "gamePrototype/display/BaseSprite.h"

namespace vavar::match3 {

/// The "+5" that swells and fades where goal items were collected. It disposes itself.
class GoalFX final : public BaseSprite {
public:
    void init(int number);
};

} // namespace vavar::match3
