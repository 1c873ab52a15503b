/*
 * Picks the icons and, for two of its three contexts, the translated texts of a small connection
 * message.
 */
#include "gamePlatform/display/windows/base/InfoIconDialog.h"

#include "gamePlatform/display/windows/base/DialogBindings.h"

namespace vavar {

InfoIconDialog::InfoIconDialog(std::string_view context) : LayoutDialog("InfoWithIconDialog"), _context(context) {
    // Read by Dialog::open(), which then refuses a second message while one is open.
    _oneInstance = true;
}

Dialog* InfoIconDialog::open(bool /*enqueue*/) {
    return LayoutDialog::open(false);
}

void InfoIconDialog::initLayoutContent() {
    bindCloseAction();
    // The icons are hidden first, as the branches below only switch icons on; an unknown context
    // therefore shows none.
    layout()->setChildVisible(NamePattern(R"(icon::\w+)"), false);

    if (_context == InfoIconDialogConstants::NO_CONNECTION) {
        layout()->setChildVisible("icon::noconnection", true);
        showTexts("connection_failed_title", "connection_failed_text");
    } else if (_context == InfoIconDialogConstants::FB_CONNECTED) {
        layout()->setChildVisible("icon::disconnected", true);
        layout()->setChildVisible("icon::connected", true);
        showTexts("connection_successful_title", "connection_successful_text");
    } else if (_context == InfoIconDialogConstants::FB_DISCONNECTED) {
        // No texts are set here, so the labels keep what the layout gave them.
        layout()->setChildVisible("icon::disconnected", true);
    }
}

void InfoIconDialog::showTexts(std::string_view titleKey, std::string_view textKey) {
    setLabelTranslation(HEADER_TF_NAME, "mobile", titleKey);
    setLabelTranslation(MAIN_TF_NAME, "mobile", textKey);
}

} // namespace vavar
