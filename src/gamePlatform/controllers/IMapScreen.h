#pragma once

namespace vavar {

class UserLevelData;

/// What the controllers need of the "map" screen.
class IMapScreen {
public:
    virtual ~IMapScreen() = default;

    /// Does nothing for a level without a button on the map that is shown.
    virtual void refreshLevelButton(UserLevelData* level) = 0;
};

/// What the dialogs need of the "mapInterface" screen.
class IMapOverlay {
public:
    virtual ~IMapOverlay() = default;

    /// Shows the sale button for as long as the sale is on for this player.
    virtual void refreshSale() = 0;
};

} // namespace vavar
