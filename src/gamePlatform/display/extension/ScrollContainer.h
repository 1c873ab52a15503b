#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/input/TouchEvent.h"

namespace vavar {

/// A window on a tall column of children, scrolled by finger with inertia, by steps or by a thumb.
/// The container moves one way and its clip rectangle the other, so the window stays where it is.
/// A positive shift moves the content down the screen.
class ScrollContainer final : public Sprite {
public:
    static constexpr std::string_view SCROLL = "scroll";

    explicit ScrollContainer(bool needSlider = false, std::string sliderTexture = "gui/scroll_button");

    /// Starts gliding, by the shift times the inertia's strength in the first frame.
    void scroll(double shiftY);
    void setInertionStrength(double strength) { _inertionStrength = strength; }

    /// From 0 at the top to 1 at the bottom.
    [[nodiscard]] double scrollPercent() const;
    void setScrollPercent(double percent);
    [[nodiscard]] double scrollPosition() const { return clipRect()->y; }
    [[nodiscard]] double fullHeight() const { return _contentHeight; }

    /// The thumb lives in the container's parent. It is null unless it is wanted and on the stage.
    [[nodiscard]] DisplayObject* slider() const { return _slider; }
    void setSliderHorizontalOffset(double offset);
    /// Places the thumb and sends "scroll".
    void reflectSlider();
    /// There is nothing to refresh; it is here for callers that treat all containers alike.
    void invalidate() {}

    /// These set the window's size.
    void setWidth(double width) override;
    void setHeight(double height) override;

    void addChildAt(DisplayObject* child, int index) override;
    Ref<DisplayObject> removeChildAt(int index, bool dispose = false) override;

protected:
    void onCreate() override;
    [[nodiscard]] DisplayObject* objectAt(Point point) override;

private:
    [[nodiscard]] double range() const { return _contentHeight - clipRect()->height; }
    void editClip(double Rectangle::*field, double value);
    void onContentChanged();

    void step(double shift);
    void moveTo(double position);
    void glide(double inertia);
    void advanceTime();
    void onTouch(TouchEvent& event);

    void addSlider();
    void removeSlider();
    void placeSlider();
    void onSliderTouch(TouchEvent& event);

    bool _needSlider;
    std::string _sliderTexture;
    Ref<DisplayObject> _slider;
    double _sliderHorizontalOffset = 0;
    double _sliderGrabOffset = 0;

    bool _hasHeight = false;
    double _contentHeight = 0;
    double _inertia = 0;
    double _inertionStrength = 20;
    Timer _gliding;
    /// When the finger that is dragging came down.
    std::optional<Milliseconds> _dragStart;
};

} // namespace vavar
