#pragma once

#include "runtime/app/Host.h"
#include "runtime/base/VirtualTime.h"
#include "runtime/simulator/OffscreenWindow.h"

#include <filesystem>

namespace vavar {

/// What one frame cost.
struct FrameCost {
    /// Until everything was updated and submitted, and until it was drawn.
    double cpuMs = 0;
    double frameMs = 0;
    int drawCalls = 0;
};

/// A host with no display, on virtual time, worked through the same input as a real one. Frames
/// are painted but not rasterised unless that is asked for, so only a screenshot needs OpenGL.
/// Positions are in the window's pixels.
class Simulator {
public:
    static constexpr Size DEFAULT_SIZE = Window::DEFAULT_SIZE;

    explicit Simulator(Size size = DEFAULT_SIZE, Milliseconds now = VirtualClock::DEFAULT_START);
    virtual ~Simulator() = default;

    [[nodiscard]] VirtualTime& time() { return _time; }
    [[nodiscard]] OffscreenWindow& window() { return _window; }
    [[nodiscard]] Host& host() { return _host; }
    [[nodiscard]] Stage& stage() const { return _host.stage(); }

    void setRasterising(bool rasterising);
    /// Hears of every frame that was run.
    Signal<const FrameCost&> frameDone;

    void runFrames(int count = 1);
    void run(Seconds time);
    /// Runs frames until the condition holds; false if it has not by the end of the time.
    bool runUntil(const std::function<bool()>& condition, Seconds patience = 60);
    /// Sends the game to the background for that long.
    void away(Seconds time);

    /// One step of a finger, or of the hovering mouse. No time passes.
    void touch(TouchPhase phase, Point position, int finger = 1);
    /// These take as many frames as a quick finger would.
    void tap(Point position);
    void tap(const DisplayObject* object) { tap(windowBounds(object).center()); }
    void drag(Point from, Point to, int frames = 8);
    void wheel(Point position, double delta);
    void pressKey(int keyCode, KeyModifiers modifiers = {});
    void type(const std::string& text);
    void resize(Size size);

    /// Where an object on a stage is in the window.
    [[nodiscard]] static Rectangle windowBounds(const DisplayObject* object);
    /// What a touch there would land on.
    [[nodiscard]] DisplayObject* objectAt(Point position) const;

    [[nodiscard]] Bitmap screenshot() { return _host.engine().snapshot(); }
    /// Writes a PNG, and the folders that lead to it. Throws if it cannot.
    void saveScreenshot(const std::filesystem::path& file);

private:
    void runFrame();
    /// A live loop handles input at the start of a frame, so the time it takes is the next frame's.
    void handle(WindowInput input);

    VirtualTime _time;
    OffscreenWindow _window;
    Host _host;
    bool _rasterising = false;
    /// Spent on input since the last frame.
    double _inputMs = 0;
};

} // namespace vavar
