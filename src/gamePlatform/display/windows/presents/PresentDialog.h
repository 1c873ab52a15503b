#pragma once

#include "gamePlatform/display/windows/base/LayoutDialog.h"

namespace vavar {

class DialogPicture;
class Image;

/// Base of the dialogs that present something with one picture, loaded by its path.
class PresentDialog : public LayoutDialog {
protected:
    using LayoutDialog::LayoutDialog;

    /// The picture is shown as wide as the element "imagePlaceholder".
    void loadPicture(const std::string& path);
    virtual void onPictureEnd(bool /*shown*/) {}

private:
    void onLoaded(Image* image);

    Ref<DialogPicture> _picture;
};

} // namespace vavar
