/*
 * Loads a dialog's picture, places it at its parent's top left corner and fits it to the parent's
 * width.
 */
#include "gamePlatform/display/windows/presents/PresentDialog.h"

#include "gamePlatform/display/windows/parts/DialogPicture.h"
#include "runtime/display/Image.h"

namespace vavar {

void PresentDialog::loadPicture(const std::string& path) {
    _picture = make<DialogPicture>(path, layout()->child("imagePlaceholder"),
                                   Callback<Image*>{this, &PresentDialog::onLoaded});
}

void PresentDialog::onLoaded(Image* image) {
    if (image) {
        image->setPosition(0, 0);
        // The picture takes its parent's width: a parent 600 wide and a texture 300 wide give 2.
        image->setScale(unscaledSizeOf(*image->parent()).width / image->texture()->width());
    }
    onPictureEnd(image != nullptr);
}

} // namespace vavar
