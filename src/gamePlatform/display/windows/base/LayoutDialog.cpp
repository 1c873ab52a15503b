/*
 * Builds a dialog from its layout: construct() loads it, lets the subclass fill it and only then
 * puts the view on screen, while destruct() takes the layout down before the base class's part.
 */
#include "gamePlatform/display/windows/base/LayoutDialog.h"

#include "gamePlatform/display/Application.h"
#include "gamePlatform/managers/SoundManager.h"

namespace vavar {

LayoutDialog::LayoutDialog(std::string_view layoutKey) : _layoutKey(layoutKey), _layout(make<LayoutController>()) {}

SystemController* LayoutDialog::system() {
    return Application::current()->system();
}

void LayoutDialog::construct() {
    // The subclass may close the dialog while filling it, which can drop the last outside
    // reference; this one keeps the object alive for the check below.
    const Ref self(this);
    initLayout();
    initLayoutContent();
    // Fails once the dialog has closed itself, and then nothing is shown or played.
    if (constructed()) {
        addLayoutToContainer();
        SoundManager::getInstance().playSoundAdv("TabClick");
    }
}

void LayoutDialog::initLayout() {
    _layout->initByKey(_layoutKey);
}

void LayoutDialog::addLayoutToContainer() {
    if (_withOpenSound) {
        SoundManager::getInstance().playSound(SoundManager::DISPLAY_DIALOG);
    }
    UIComponent* view = _layout->view();
    container()->addChild(view);
    view->setFitScreen();
    view->onResize();
}

void LayoutDialog::destruct() {
    _layout->destroy();
    Dialog::destruct();
}

void LayoutDialog::setLabelTranslation(std::string_view name, std::string_view branch, std::string_view key,
                                       const ValueArray& arguments) {
    _layout->setLabelTranslation(name, branch, key, arguments);
}

void LayoutDialog::bindCloseAction() {
    _layout->addActionListener("close:root", {this, &Dialog::close});
}

} // namespace vavar
