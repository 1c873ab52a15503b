#pragma once

#include "runtime/app/Window.h"
#include "runtime/simulator/OffscreenWindow.h"

#include <chrono>
#include <deque>
#include <functional>

namespace vavar::bench {

using Stopwatch = std::chrono::steady_clock;

/// Passes everything on to a device and counts the draw calls.
class CountingDevice final : public GraphicsDevice {
public:
    explicit CountingDevice(GraphicsDevice& device) : _device(device) {}

    [[nodiscard]] int takeDrawCalls() { return std::exchange(_drawCalls, 0); }

    std::unique_ptr<DeviceTexture> createTexture(int width, int height, const Bitmap& pixels) override {
        return _device.createTexture(width, height, pixels);
    }
    std::unique_ptr<DeviceTexture> createUnfilledTexture(int width, int height) override {
        return _device.createUnfilledTexture(width, height);
    }
    std::unique_ptr<DeviceTexture> createMipmappedTexture(int width, int height, const Bitmap& pixels) override {
        return _device.createMipmappedTexture(width, height, pixels);
    }
    void setTarget(TexturePage* target, int width, int height) override { _device.setTarget(target, width, height); }
    void clear(Pixel color) override { _device.clear(color); }
    void drawQuads(std::span<const Vertex> corners, const DrawState& state) override {
        ++_drawCalls;
        _device.drawQuads(corners, state);
    }
    Bitmap readTarget() override { return _device.readTarget(); }

private:
    GraphicsDevice& _device;
    int _drawCalls = 0;
};

/// An unseen window for the live loop, whose input comes from a script. Before each frame it asks
/// the script what to do next, once the input queued before has all been given.
class ScriptedWindow final : public Window {
public:
    using Step = std::function<void()>;
    /// The frame's cost from the start of its input to the end of its drawing.
    using FrameDone = std::function<void(double frameMs, int drawCalls)>;

    ScriptedWindow(Size size, Step step, FrameDone frameDone)
        : _screen(size), _step(std::move(step)), _frameDone(std::move(frameDone)) {}

    /// Gives this input that long from now.
    void queue(WindowInput input, Stopwatch::duration later = {});
    void tap(Point position);
    void drag(Point from, Point to);
    /// Lets the script wait so long before its next step.
    void pause(Stopwatch::duration time) { _pausedUntil = Stopwatch::now() + time; }

    GraphicsDevice& graphics() override;
    [[nodiscard]] Size size() const override { return _screen.size(); }
    [[nodiscard]] double density() const override { return _screen.density(); }
    void collectInput(std::vector<WindowInput>& inputs, Milliseconds patience) override;
    void present() override;

    void setFullScreen(bool) override {}
    void setHandCursor(bool) override {}
    void setTextInput(bool) override {}
    [[nodiscard]] std::vector<std::string> languages() const override { return _screen.languages(); }
    bool openUrl(const std::string& url) override { return _screen.openUrl(url); }
    int showMessage(const std::string& title, const std::string& message,
                    const std::vector<std::string>& buttons) override {
        return _screen.showMessage(title, message, buttons);
    }

private:
    struct Timed {
        Stopwatch::time_point due;
        WindowInput input;
    };

    OffscreenWindow _screen;
    std::optional<CountingDevice> _device;
    Step _step;
    FrameDone _frameDone;
    std::deque<Timed> _queued;
    Stopwatch::time_point _pausedUntil;
    Stopwatch::time_point _frameStart;
};

} // namespace vavar::bench
