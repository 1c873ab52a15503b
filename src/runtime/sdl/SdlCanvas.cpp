#include "runtime/sdl/SdlCanvas.h"

#include <SDL.h>

#include <cstdlib>

namespace vavar {
namespace {

/// The height that is left free for the window's title bar and frame.
constexpr int FRAME_ROOM = 48;
constexpr int SMALLEST_SIDE = 160;

[[noreturn]] void fail(std::string_view what) {
    throw FatalError(fmt::format("{}: {}", what, SDL_GetError()));
}

void startVideo() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __LINUX__
    // Outside a login session, merely trying Wayland prints an error of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("Cannot open a window, since no display can be used");
    }
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
void requireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw FatalError("Cannot open a window: there is no display (SDL_VIDEODRIVER=offscreen runs without one)");
    }
}

Size fittedToDisplay(Size size) {
    SDL_Rect room{};
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") || SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return size;
    }
    const double scale = std::min({1.0, room.w / size.width, (room.h - FRAME_ROOM) / size.height});
    return {std::round(size.width * scale), std::round(size.height * scale)};
}

} // namespace

SdlCanvas::SdlCanvas(const std::string& title, Size size, bool shrinkToDisplay) {
    startVideo();
    requireDisplay();
    open(title, shrinkToDisplay ? fittedToDisplay(size) : size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
         GlDevice::Screen::window);
    SDL_SetWindowMinimumSize(_window, SMALLEST_SIDE, SMALLEST_SIDE);
    SDL_GL_SetSwapInterval(1);
}

SdlCanvas::SdlCanvas() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    open("", {1, 1}, SDL_WINDOW_HIDDEN, GlDevice::Screen::texture);
}

SdlCanvas::~SdlCanvas() {
    _device.reset();
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlCanvas& SdlCanvas::offscreen() {
    // The driver is never unloaded, but textures in static storage must not call it once it has
    // begun its own clean-up.
    static SdlCanvas* const canvas = [] {
        auto* made = new SdlCanvas;
        std::atexit([] { offscreen()._device.reset(); });
        return made;
    }();
    return *canvas;
}

void SdlCanvas::open(const std::string& title, Size size, std::uint32_t flags, GlDevice::Screen screen) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags | SDL_WINDOW_OPENGL);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        fail("Cannot start OpenGL ES 2");
    }
    _device = std::make_unique<GlDevice>(screen);
}

} // namespace vavar

#ifdef __SANITIZE_ADDRESS__
// On a desktop SDL connects to the session bus, whose library never frees all that it takes.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The leak checker learns where a library's thread-local block lies when the block is first
// used. Its runtime takes a block that starts 16 bytes into a page for one with a header from an
// old C library in front, and reads the allocator's own header there as the block's bounds, such
// as the GL driver's compiler's block on the main thread: the check at exit then reads memory that
// is not there and fails, however clean the program. Which address that block gets depends on all
// that was allocated before it, so it struck at random. Libraries loaded at start-up, and the
// game itself, keep their thread-locals in the static block, which is still searched.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
#endif
