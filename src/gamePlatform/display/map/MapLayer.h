#pragma once

#include "gamePlatform/display/map/IAnimatable.h"
#include "gamePlatform/display/map/SpatialHash.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace vavar {

/// One level of depth of the map. It draws only the children that meet the viewport, and in no
/// fixed order: what must lie above something else belongs in another layer.
class MapLayer final : public DisplayObjectContainer, public IAnimatable {
public:
    void addChildAt(DisplayObject* child, int index) override;
    Ref<DisplayObject> removeChildAt(int index, bool dispose = false) override;

    void setViewport(const Rectangle& viewport);
    /// Advances the children that are `IAnimatable`, in view or not.
    void advanceTime(Seconds elapsed) override;
    void render(Painter& painter) override;

protected:
    /// The topmost element under the point, as in any container, but looked for only among those
    /// whose boxes lie there: a touch or a hovering pointer on a crowded map would otherwise try them all.
    [[nodiscard]] DisplayObject* objectAt(Point point) override;
    void onChildListenersChanged(DisplayObject& child) override;

private:
    static constexpr int CELL_SIZE = 512;
    static constexpr int BUCKETS = 8192;

    void onBoundsChange(Event& event);
    void draw(Painter& painter, DisplayObject* element);
    void rollOutUndrawn();

    Rectangle _viewport;
    SpatialHash _hash{CELL_SIZE, BUCKETS};
    std::vector<SpatialHash::Key> _list;
    /// The elements in view, each with the `_step` of the last frame that drew it.
    std::unordered_map<DisplayObject*, int> _dictionary;
    int _step = -1;
    struct Animatable {
        Ref<DisplayObject> element;
        /// The same object, found once rather than every frame.
        IAnimatable* animation;
    };
    std::vector<Animatable> _animatables;
    /// The children that follow the viewport, in the order they had when they were last looked for;
    /// looked for again only once the children or their listeners have changed.
    std::vector<Ref<EventDispatcher>> _followers;
    bool _followersKnown = false;
};

} // namespace vavar
