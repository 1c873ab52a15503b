/*
 * Drawing goes to the offscreen canvas that SdlCanvas hands out, while links and messages are
 * merely recorded and answered at once, without waiting for anyone.
 */
#include "runtime/simulator/OffscreenWindow.h"

#include "runtime/sdl/SdlCanvas.h"

namespace vavar {

GraphicsDevice& OffscreenWindow::graphics() {
    return SdlCanvas::offscreen().device();
}

void OffscreenWindow::present() {
    SdlCanvas::offscreen().device().finish();
}

bool OffscreenWindow::openUrl(const std::string& url) {
    _openedUrls.push_back(url);
    return true;
}

int OffscreenWindow::showMessage(const std::string&, const std::string& message, const std::vector<std::string>&) {
    _shownMessages.push_back(message);
    return 0;
}

} // namespace vavar
