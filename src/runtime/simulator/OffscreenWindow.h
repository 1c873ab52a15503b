#pragma once

#include "runtime/app/Window.h"

namespace vavar {

/// A window that nobody sees. It starts OpenGL only when something is rasterised, and notes what
/// the game asks of the system instead of doing it.
class OffscreenWindow final : public Window {
public:
    explicit OffscreenWindow(Size size) : _size(size) {}

    void setSize(Size size) { _size = size; }
    void setDensity(double density) { _density = density; }
    void setLanguages(std::vector<std::string> languages) { _languages = std::move(languages); }

    [[nodiscard]] const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    [[nodiscard]] const std::vector<std::string>& shownMessages() const { return _shownMessages; }
    [[nodiscard]] bool hasHandCursor() const { return _handCursor; }
    [[nodiscard]] bool hasTextInput() const { return _textInput; }

    GraphicsDevice& graphics() override;
    [[nodiscard]] Size size() const override { return _size; }
    [[nodiscard]] double density() const override { return _density; }
    void collectInput(std::vector<WindowInput>&, Milliseconds) override {}
    /// Waits until the frame is drawn.
    void present() override;

    void setFullScreen(bool) override {}
    void setHandCursor(bool hand) override { _handCursor = hand; }
    void setTextInput(bool active) override { _textInput = active; }

    [[nodiscard]] std::vector<std::string> languages() const override { return _languages; }
    bool openUrl(const std::string& url) override;
    /// Answers with the first button.
    int showMessage(const std::string& title, const std::string& message,
                    const std::vector<std::string>& buttons) override;

private:
    Size _size;
    double _density = 1;
    std::vector<std::string> _languages{"en-US"};
    std::vector<std::string> _openedUrls;
    std::vector<std::string> _shownMessages;
    bool _handCursor = false;
    bool _textInput = false;
};

} // namespace vavar
