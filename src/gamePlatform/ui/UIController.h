#pragma once

#include "gamePlatform/ui/UIEvents.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Geometry.h"

#include <optional>

namespace vavar {

class KeyboardEvent;

/// Knows which part of the stage the screen shows, and tells every display object when that
/// changes. Ctrl+Shift+D or G switches the outlines of all elements on and off.
class UIController final : public EventDispatcher {
public:
    static constexpr std::string_view ORIENTATION_VERTICAL = "vertical";
    static constexpr std::string_view ORIENTATION_HORISONTAL = "horisontal";

    [[nodiscard]] static UIController& inst();

    /// Measures the engine's viewport, or the given one, sets the text variable
    /// "mobileContentScale" and broadcasts a `UIResizeEvent`.
    void resize(std::optional<Rectangle> viewport = {});

    /// In stage units; empty before the first `resize`.
    [[nodiscard]] const Rectangle& screen() const { return _screen; }
    [[nodiscard]] double screenLeft() const { return _screen.x; }
    [[nodiscard]] double screenTop() const { return _screen.y; }
    [[nodiscard]] double screenRight() const { return _screen.right(); }
    [[nodiscard]] double screenWidth() const { return _screen.width; }
    [[nodiscard]] double screenHeight() const { return _screen.height; }

    /// Before the first `resize` it is neither. A square counts as vertical.
    [[nodiscard]] std::string_view orientation() const { return _orientation; }
    [[nodiscard]] bool isVertical() const { return _orientation == ORIENTATION_VERTICAL; }
    [[nodiscard]] bool isHorizontal() const { return _orientation == ORIENTATION_HORISONTAL; }
    /// Stage units to a point of the viewport.
    [[nodiscard]] double vellumBackScale() const { return _backScale; }

    bool debugDrawVisible = false;

private:
    UIController() = default;

    void onKeyDown(KeyboardEvent& event);

    Rectangle _screen;
    std::string_view _orientation;
    double _backScale = 1;
};

} // namespace vavar
