/*
 * Begins loading a texture on construction and, when the resource reports back, adds it to the
 * placeholder as a centred image and tells the callback.
 */
#include "gamePlatform/display/windows/parts/DialogPicture.h"

#include "common/assets/pictures/PNGAsset.h"
#include "common/assets/pictures/TextureResource.h"
#include "runtime/display/Image.h"

namespace vavar {

DialogPicture::DialogPicture(const std::string& path, UIComponent* placeholder, Callback<Image*> onEnd, double scale)
    : _resource(make<TextureResource>(make<PNGAsset>(AssetInfo{.key = path, .assetPath = path}), 1)),
      _placeholder(placeholder),
      _onEnd(std::move(onEnd)),
      _scale(scale) {
    _resource->subscribe({this, &DialogPicture::onLoaded});
}

DialogPicture::~DialogPicture() = default;

void DialogPicture::onLoaded() {
    // The placeholder is held weakly and may vanish or be disposed of during the load; the
    // callback still hears null.
    if (!_resource->texture() || !_placeholder || _placeholder->isDisposed()) {
        _onEnd(nullptr);
        return;
    }
    // Measured before the image is added, so that the new child can't influence it. A room 101
    // wide puts a 50 wide image at 25, not 25.5.
    const Size room = _placeholder->size();
    const auto image = _placeholder->addNew<Image>(_resource->texture());
    image->setScale(_scale);
    image->setPosition(std::trunc((room.width - image->width()) / 2), std::trunc((room.height - image->height()) / 2));
    _onEnd(image);
}

} // namespace vavar
