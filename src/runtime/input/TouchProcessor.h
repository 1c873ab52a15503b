#pragma once

#include "runtime/display/Stage.h"
#include "runtime/input/TouchEvent.h"

namespace vavar {

/// Turns what fingers and the mouse do in the window into touch events on a stage.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : _stage(stage) {}

    /// The position is in the window's points.
    void process(int id, TouchPhase phase, Point position);
    /// Ends every touch as cancelled, and the hovering too.
    void cancelAll();
    void endHover();
    /// Looks again at what lies under a resting pointer, since the objects may have moved.
    void refreshHover();

    [[nodiscard]] bool wantsHandCursor() const;

private:
    struct Contact {
        Touch touch;
        /// The object that the touch came down on, and its ancestors at that time.
        std::vector<Weak<DisplayObject>> path;
    };

    void begin(int id, Point global);
    void advance(int id, TouchPhase phase, Point global, bool cancelled);
    void hover(int id, Point global);
    void retarget(Contact& contact) const;

    Stage& _stage;
    std::vector<Contact> _contacts;
    std::optional<Touch> _hover;
};

} // namespace vavar
