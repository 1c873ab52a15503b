#pragma once

#include "gamePlatform/display/map/MapElement.h"
#include "gamePlatform/display/map/elements/IMapLevelButton.h"
#include "gamePlatform/display/map/elements/MapLevelButtonState.h"

namespace vavar {

class Image;
class ImageButton;
class MapLevelButtonFriends;
class MapLevelCharacter;
class Value;

/// Marks a level on the map and sends "levelBegin" when it is tapped. It also puts the character
/// and the friends who are stuck there on the map. Its own looks come from the skin; a game
/// overrides `refreshButton` and `refreshStars` to give it others.
class MapLevelButton : public MapElement, public IMapLevelButton {
public:
    /// Throws unless the record names a level.
    explicit MapLevelButton(const Value& config);

    void refresh() override;
    [[nodiscard]] UserLevelData* level() const override { return _level; }
    [[nodiscard]] Point mapPosition() const override { return position(); }

    [[nodiscard]] static MapLevelButtonState getMapLevelButtonState(const UserLevelData& level);

protected:
    /// Replaces what the last call built. An override gets its button from `createButton`.
    virtual void refreshButton();
    virtual void refreshStars();
    virtual void onButtonTriggered(Event& event);
    void onDispose() override;

    [[nodiscard]] Ref<ImageButton> createButton(const std::string& textureName);
    [[nodiscard]] MapLevelButtonState state() const { return getMapLevelButtonState(*_level); }
    [[nodiscard]] int layer() const { return _layer; }

private:
    void onAdded() override { refresh(); }
    void onButtonTouch();
    void addNumber();
    void showDecoration(Ref<Image>& image, const std::string& textureName, bool shown);
    void refreshCharacter();
    void refreshFriends();

    int _layer;
    Ref<UserLevelData> _level;
    Ref<ImageButton> _button;
    Ref<Image> _stars;
    Ref<Image> _crown;
    Ref<MapLevelCharacter> _character;
    Ref<MapLevelButtonFriends> _friends;
};

} // namespace vavar
