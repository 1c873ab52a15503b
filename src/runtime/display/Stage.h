#pragma once

#include "runtime/display/DisplayObjectContainer.h"

namespace vavar {

/// The top of a display tree: a rectangle of stage units that is stretched over a viewport in the
/// window. It sends "resize" when the window's size changes, and hears the keyboard.
class Stage final : public DisplayObjectContainer {
public:
    Stage();

    [[nodiscard]] double stageWidth() const { return _size.width; }
    [[nodiscard]] double stageHeight() const { return _size.height; }
    void setStageSize(Size size) { _size = size; }

    /// In the window's points. It may reach beyond the window.
    [[nodiscard]] const Rectangle& viewPort() const { return _viewPort; }
    void setViewPort(const Rectangle& viewPort) { _viewPort = viewPort; }

    /// The screen's pixels to a point of the window: above 1 on a high-density display.
    [[nodiscard]] double density() const { return _density; }
    void setDensity(double density) { _density = density; }
    /// The screen's pixels to a stage unit.
    [[nodiscard]] double contentScaleFactor() const { return toWindow().a * _density; }

    /// From stage units to the window's points, and back.
    [[nodiscard]] Matrix toWindow() const;
    [[nodiscard]] Point fromWindow(Point point) const { return toWindow().inverted().map(point); }

    [[nodiscard]] Color color() const { return _color; }
    void setColor(Color color) { _color = color; }

private:
    /// The stage itself takes the touches that nothing on it does.
    [[nodiscard]] DisplayObject* objectAt(Point point) override;

    Size _size{1, 1};
    Rectangle _viewPort{0, 0, 1, 1};
    double _density = 1;
    Color _color = 0;
};

} // namespace vavar
