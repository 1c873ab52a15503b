#pragma once

#include "runtime/display/GraphicsDevice.h"
#include "runtime/input/KeyboardEvent.h"
#include "runtime/input/TouchEvent.h"
#include "runtime/input/WheelEvent.h"

#include <variant>

namespace vavar {

/// A finger or the mouse, in the window's points.
struct PointerInput {
    int id = 0;
    TouchPhase phase = TouchPhase::began;
    Point position;
};

enum class WindowNotice { resized, pointerLeft, hidden, shown, closeRequested };

using WindowInput = std::variant<PointerInput, KeyboardEvent, TextInputEvent, WheelEvent, WindowNotice>;

/// The screen of the phone and what its system offers around it. A port implements this.
class Window : public Surface {
public:
    static constexpr Size DEFAULT_SIZE{540, 960};

    /// In points.
    [[nodiscard]] virtual Size size() const = 0;
    /// Pixels to a point.
    [[nodiscard]] virtual double density() const = 0;

    /// Adds what has happened to the list, waiting at most that long for the first thing.
    virtual void collectInput(std::vector<WindowInput>& inputs, Milliseconds patience) = 0;
    /// Shows the frame that was drawn.
    virtual void present() = 0;

    virtual void setFullScreen(bool fullScreen) = 0;
    virtual void setHandCursor(bool hand) = 0;
    virtual void setTextInput(bool active) = 0;

    /// The player's language tags, such as "pt-BR", the favourite first.
    [[nodiscard]] virtual std::vector<std::string> languages() const = 0;
    virtual bool openUrl(const std::string& url) = 0;
    /// Shows the system's own dialog, and returns the index of the chosen button or -1.
    virtual int showMessage(const std::string& title, const std::string& message,
                            const std::vector<std::string>& buttons) = 0;
};

} // namespace vavar
