#pragma once

#include "runtime/app/Window.h"
#include "runtime/base/Timer.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/input/TouchProcessor.h"

namespace vavar {

/// The running application as the system sees it: it owns the display engine, passes the window's
/// input on, and runs the frames. Making a host installs it as its thread's current one. Errors
/// that escape a callback are heard through `uncaughtErrors()`.
class Host final : public EventDispatcher {
public:
    /// Sent on the host and on the native stage when the game comes to the front or leaves it.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    /// Sent on the host when a close is asked for; `preventDefault` keeps the game running a
    /// moment longer, never for good.
    static constexpr std::string_view EXITING = "exiting";
    /// The longest that listeners may keep the game running after a close.
    static constexpr Milliseconds EXIT_GRACE = 1000;

    /// Throws if this thread has none.
    [[nodiscard]] static Host& current();
    [[nodiscard]] static bool exists();

    /// Needs the thread's scheduler.
    explicit Host(Window& window);
    ~Host() override;

    [[nodiscard]] DisplayEngine& engine() { return _engine; }
    [[nodiscard]] Stage& stage() const { return _engine.stage(); }
    [[nodiscard]] Stage& nativeStage() const { return _engine.nativeStage(); }

    /// The window is the whole screen. Its size is in points.
    [[nodiscard]] Size screenSize() const { return _window.size(); }
    /// Where a finger or the mouse was last seen.
    [[nodiscard]] Point pointerPosition() const { return _pointer; }
    [[nodiscard]] bool isFullScreen() const { return _fullScreen; }
    void setFullScreen(bool fullScreen);
    /// Turns typed text, and a phone's keyboard, on or off.
    void setTextInput(bool active) { _window.setTextInput(active); }
    [[nodiscard]] std::vector<std::string> languages() const { return _window.languages(); }
    /// Opens a web or store address outside the game. Any other kind is refused.
    bool openUrl(const std::string& url);
    [[nodiscard]] static bool canOpenUrl(std::string_view url);
    /// Shows the system's own dialog soon after; the answer is the chosen button's index or -1.
    void showMessage(std::string title, std::string message, std::vector<std::string> buttons,
                     Callback<int> onAnswer = {});

    [[nodiscard]] bool isActive() const { return _active; }
    /// Sends "exiting", and ends the loop unless a listener objects. A close that was objected to is
    /// not forgotten: the loop ends when a later one is not, or `EXIT_GRACE` after the first.
    void requestExit();
    [[nodiscard]] bool isClosing() const { return _closing; }
    [[nodiscard]] bool hasEnded() const { return _ended; }
    /// The message of the `FatalError` that ended the game, if one did.
    [[nodiscard]] const std::optional<std::string>& fatalError() const { return _fatalError; }

    /// Runs on the real clock until the game ends. In the background it sleeps between timers.
    void run();

    // The steps of the loop, for whoever runs it on another clock.
    void handle(WindowInput input);
    [[nodiscard]] bool wantsFrames() const { return _active && !_ended && _engine.isStarted(); }
    void advanceFrame(Seconds elapsed);

private:
    void receive(const PointerInput& pointer);
    void receive(WheelEvent& event);
    void receive(Event& keyOrText);
    void receive(WindowNotice notice);
    void setActive(bool active);
    void onUncaughtError(const std::exception& error);

    Window& _window;
    Host* _previous;
    DisplayEngine _engine;
    TouchProcessor _touches;
    std::optional<std::string> _fatalError;
    Point _pointer;
    bool _active = true;
    bool _ended = false;
    bool _closing = false;
    bool _fullScreen = false;
    Timer _exitGrace;
};

} // namespace vavar
