#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/timeline/Timeline.h"

namespace vavar {

class Image;
class JivReel;
class Scale9Image;

/// What a reel keeps for one object of its timeline: the display object made for it, and the
/// replacer and tint that the reel's owner has asked for.
class JivPart final : public Object {
public:
    /// The object is one of the timeline's. A nested reel runs at the given frame rate.
    JivPart(const Timeline& timeline, const TimelineObject& object, double fps);
    ~JivPart() override;

    [[nodiscard]] const TimelineObject& object() const { return _object; }
    [[nodiscard]] DisplayObject& view() const { return *_view; }
    /// Each is null unless the part is of that kind.
    [[nodiscard]] Image* image() const { return _image; }
    [[nodiscard]] JivReel* reel() const { return _reel; }
    /// For a mask: holds the parts that it masks.
    [[nodiscard]] Sprite* maskContainer() const { return _maskContainer; }

    /// The view or its replacer; null while the part is hidden.
    [[nodiscard]] DisplayObject* shown() const;
    /// The same, if that is a reel.
    [[nodiscard]] JivReel* shownReel() const;
    /// Null hides the part.
    void replace(DisplayObject* replacer);
    void restore();
    void setTint(Color tint) { _tint = tint; }

    /// Gives what is shown the instance's alpha, place, colour and filter.
    void apply(const TimelineInstance& instance);
    /// Puts the view itself where the instance's matrix says.
    void placeView(const Matrix& matrix);

    void dispose();

private:
    void makeImage(const TimelineRegion& region);
    void makeText(const TimelineText& text);
    /// The instance's matrix, taken from the part's pivot and at the timeline's scale.
    [[nodiscard]] Matrix placement(const Matrix& matrix) const;
    void stretch(const Matrix& placement);
    void applyFilter();

    Ref<const Timeline> _timeline;
    const TimelineObject& _object;
    Ref<DisplayObject> _view;
    Image* _image = nullptr;
    Scale9Image* _sliced = nullptr;
    JivReel* _reel = nullptr;
    Ref<Sprite> _maskContainer;
    Ref<Filter> _filter;
    Point _pivot;
    /// Absent while the part is not replaced; null while it is hidden.
    std::optional<Ref<DisplayObject>> _replacer;
    std::optional<Color> _tint;
};

} // namespace vavar
