#pragma once

#include "gamePlatform/display/map/elements/MapLevelButton.h"

namespace vavar::garden {

/// This game's level button: one picture that holds the stars, the level's number on it, and
/// sparkles around the current one.
class MapLevelButton final : public vavar::MapLevelButton {
public:
    using vavar::MapLevelButton::MapLevelButton;

private:
    void refreshButton() override;
    void refreshStars() override {}
    void onDispose() override;
    void addButton();
    void addNumber();

    /// A child, or for the current level an element of its own above the character.
    Ref<Sprite> _holder;
};

} // namespace vavar::garden
