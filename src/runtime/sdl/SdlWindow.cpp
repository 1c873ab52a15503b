/*
 * Implements the game's window on top of SDL. The canvas owns the SDL window and its OpenGL
 * context, and nearly all methods here act on that window or on SDL's global state. Input is
 * gathered by draining SDL's event queue through addInputOf, while size and density together
 * relate window units to pixels.
 */
#include "runtime/sdl/SdlWindow.h"

#include "runtime/sdl/SdlInput.h"

#include <SDL.h>

namespace vavar {

// Only the default size may shrink to fit the display; a size that the caller gives is used as it
// is. The canvas has to come first, since it starts the video system that the cursor needs.
SdlWindow::SdlWindow(const std::string& title, std::optional<Size> size)
    : _canvas(title, size.value_or(DEFAULT_SIZE), !size), _hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    // SDL starts out with text input active on desktops.
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    // Runs before the canvas member is destroyed, and so before the video system shuts down.
    SDL_FreeCursor(_hand);
}

void SdlWindow::setIcon(const Bitmap& icon) {
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it. SDL's parameter is
    // not const, hence the cast. SDL keeps its own copy of the icon, which is why the surface can
    // be freed straight afterwards.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels().data()), icon.width(), icon.height(), 32,
                                           icon.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_canvas.window(), surface);
    SDL_FreeSurface(surface);
}

Size SdlWindow::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_canvas.window(), &width, &height);
    // At least 1 each way, so that density can divide by the width.
    return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

double SdlWindow::density() const {
    int pixels = 0;
    SDL_GL_GetDrawableSize(_canvas.window(), &pixels, nullptr);
    // 1600 pixels across a window 800 wide give 2.
    return std::max(pixels, 1) / size().width;
}

void SdlWindow::collectInput(std::vector<WindowInput>& inputs, Milliseconds patience) {
    SDL_Event event;
    // Only the first call waits, for at most the given patience; the rest of the queue is then
    // drained without waiting. The size is asked anew for each event.
    for (bool has = SDL_WaitEventTimeout(&event, static_cast<int>(patience)); has; has = SDL_PollEvent(&event)) {
        addInputOf(event, size(), inputs);
    }
}

void SdlWindow::present() {
    SDL_GL_SwapWindow(_canvas.window());
}

void SdlWindow::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(_canvas.window(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::setHandCursor(bool hand) {
    // SDL is called only when the cursor really changes.
    if (std::exchange(_showsHand, hand) != hand) {
        SDL_SetCursor(hand ? _hand : SDL_GetDefaultCursor());
    }
}

void SdlWindow::setTextInput(bool active) {
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

std::vector<std::string> SdlWindow::languages() const {
    std::vector<std::string> tags;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The list ends with an entry without a language, and may itself be null. A language alone
    // gives "en", one with a country "en-US".
    for (const SDL_Locale* locale = locales; locale && locale->language; ++locale) {
        tags.push_back(locale->country ? fmt::format("{}-{}", locale->language, locale->country) : locale->language);
    }
    SDL_free(locales);
    if (tags.empty()) {
        tags.emplace_back("en-US");
    }
    return tags;
}

bool SdlWindow::openUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

int SdlWindow::showMessage(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons) {
    std::vector<SDL_MessageBoxButtonData> choices;
    choices.reserve(buttons.size());
    for (const std::string& label : buttons) {
        // Each button's id is its index, taken before the entry is added. The labels are borrowed
        // from the caller's strings.
        choices.push_back({0, static_cast<int>(choices.size()), label.c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,       _canvas.window(), title.c_str(), message.c_str(),
                                 static_cast<int>(choices.size()), choices.data(),   nullptr};
    int chosen = -1;
    // The result is the index of the chosen button, or -1 if the box failed or was closed without
    // a choice.
    return SDL_ShowMessageBox(&box, &chosen) == 0 ? chosen : -1;
}

} // namespace vavar
