#pragma once

#include "runtime/gl/GlDevice.h"

struct SDL_Window;

namespace vavar {

/// SDL's video system, one window and the OpenGL context on it.
class SdlCanvas {
public:
    /// A resizable window. Throws a `FatalError` if there is no display or no OpenGL.
    SdlCanvas(const std::string& title, Size size, bool shrinkToDisplay);
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;
    ~SdlCanvas();

    /// The one canvas that needs no display. It is made on first use and stays to the end, so that
    /// textures can pass from one off-screen window to the next.
    [[nodiscard]] static SdlCanvas& offscreen();

    [[nodiscard]] SDL_Window* window() const { return _window; }
    [[nodiscard]] GlDevice& device() const { return *_device; }

private:
    SdlCanvas();

    void open(const std::string& title, Size size, std::uint32_t flags, GlDevice::Screen screen);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<GlDevice> _device;
};

} // namespace vavar
