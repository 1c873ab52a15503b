#pragma once

#include "gamePlatform/display/map/IAnimatable.h"
#include "gamePlatform/display/map/MapElement.h"

namespace vavar {

class Image;
class TouchEvent;
class UserData;

/// The avatars of the friends who are stuck on a level. Only the first shows until a hovering
/// pointer fans the others out. A heart beats on those who have had no gift yet, and a tap on an
/// avatar sends "friendHelp".
class MapLevelButtonFriends final : public MapElement, public IAnimatable {
public:
    /// Given both layers, the first avatar is drawn in them, above what stands around it.
    explicit MapLevelButtonFriends(std::vector<Ref<UserData>> friends, DisplayObjectContainer* container1 = nullptr,
                                   DisplayObjectContainer* container2 = nullptr);

    void advanceTime(Seconds elapsed) override;

private:
    struct Icon {
        Ref<UserData> user;
        Ref<Sprite> view;
        Ref<Image> marker;
    };

    void onAdded() override;
    void onDispose() override;
    void addIcon(UserData* user, bool isFirst);
    void addHiddenIcons();
    void lift(DisplayObject* piece, const Sprite& icon, DisplayObjectContainer& layer);
    void arrange();
    void onTouch(TouchEvent& event);
    void onIconTouch(TouchEvent& event);
    void stackIcons(DisplayObject* top);
    void onGiftReceived(Event& event);

    std::vector<Ref<UserData>> _friends;
    Weak<DisplayObjectContainer> _container1;
    Weak<DisplayObjectContainer> _container2;
    int _distance;
    double _angleBegin;
    double _angleEnd;
    /// How far the fan is open, from 0 to 1, and how much that changes in a second.
    double _state = 0;
    double _stateDelta = 0;
    std::vector<Icon> _icons;
    std::vector<Ref<DisplayObject>> _liftedPieces;
};

} // namespace vavar
