#pragma once

#include "runtime/app/Window.h"
#include "runtime/sdl/SdlCanvas.h"

struct SDL_Cursor;

namespace vavar {

/// The desktop window that stands in for a phone's screen.
class SdlWindow final : public Window {
public:
    /// Without a size it takes the default one, or less on a small display.
    SdlWindow(const std::string& title, std::optional<Size> size);
    ~SdlWindow() override;

    void setIcon(const Bitmap& icon);

    GraphicsDevice& graphics() override { return _canvas.device(); }
    [[nodiscard]] Size size() const override;
    [[nodiscard]] double density() const override;
    void collectInput(std::vector<WindowInput>& inputs, Milliseconds patience) override;
    void present() override;

    void setFullScreen(bool fullScreen) override;
    void setHandCursor(bool hand) override;
    void setTextInput(bool active) override;

    [[nodiscard]] std::vector<std::string> languages() const override;
    bool openUrl(const std::string& url) override;
    int showMessage(const std::string& title, const std::string& message,
                    const std::vector<std::string>& buttons) override;

private:
    SdlCanvas _canvas;
    SDL_Cursor* _hand;
    bool _showsHand = false;
};

} // namespace vavar
