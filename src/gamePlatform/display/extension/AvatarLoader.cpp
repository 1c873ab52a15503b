#include "gamePlatform/display/extension/AvatarLoader.h"

#include "gamePlatform/ApplicationProperties.h"
#include "runtime/assets/PictureDecoder.h"
#include "runtime/display/Image.h"
#include "runtime/io/Fetch.h"

namespace vavar {
namespace {

constexpr const char* DEFAULT_AVATAR = "img/default_avatar.png";

} // namespace

AvatarLoader::AvatarLoader() = default;
AvatarLoader::~AvatarLoader() = default;

void AvatarLoader::setSource(std::string_view address) {
    if (!address.empty() && address == _str) {
        return;
    }
    if (!address.empty()) {
        _str = address;
        removePicture();
    }
    if (_loadWhenDrawn) {
        cancelLoad();
        _waiting = std::string(address);
    } else {
        load(address);
    }
}

void AvatarLoader::render(Painter& painter) {
    if (const auto address = std::exchange(_waiting, std::nullopt)) {
        load(*address);
    }
    Sprite::render(painter);
}

Rectangle AvatarLoader::boundsUnder(const Matrix& matrix) const {
    if (_loadWhenDrawn && !_loadedImage && _width && _height) {
        return matrix.mapBounds({0, 0, *_width, *_height}).united(Sprite::boundsUnder(matrix));
    }
    return Sprite::boundsUnder(matrix);
}

void AvatarLoader::load(std::string_view address) {
    if (address.empty()) {
        loadDefault();
        return;
    }
    cancelLoad();
    fetch(std::string(address), {&_download, [this](Result<std::string>& bytes) { onDownloaded(bytes); }});
}

double AvatarLoader::width() const {
    return _width.value_or(_loadedImage ? _loadedImage->width() : 0);
}

double AvatarLoader::height() const {
    return _height.value_or(_loadedImage ? _loadedImage->height() : 0);
}

void AvatarLoader::setWidth(double width) {
    _width = width;
    applySize();
}

void AvatarLoader::setHeight(double height) {
    _height = height;
    applySize();
}

void AvatarLoader::onDispose() {
    cancelLoad();
    removePicture();
    Sprite::onDispose();
}

void AvatarLoader::loadDefault() {
    cancelLoad();
    fetch(ApplicationProperties::LOCAL_HOST_URL + DEFAULT_AVATAR,
          {&_download, [this](Result<std::string>& bytes) { decode(bytes); }});
}

void AvatarLoader::onDownloaded(Result<std::string>& bytes) {
    if (bytes) {
        decode(bytes);
    } else {
        loadDefault();
    }
}

void AvatarLoader::decode(Result<std::string>& bytes) {
    if (bytes && !bytes->empty()) {
        _loader = std::make_unique<PictureDecoder>(std::move(*bytes),
                                                   PictureDecoder::Completion{this, &AvatarLoader::onDecoded});
    }
}

void AvatarLoader::onDecoded(Result<Bitmap>& picture) {
    // A listener may set another source while this decoder is still reporting.
    const auto finished = std::move(_loader);
    if (!picture) {
        return;
    }
    _prepareBitmapData(*picture);
    removePicture();
    _loadedImage = addNew<Image>(Texture::fromBitmap(std::move(*picture)));
    applySize();
    dispatchEventWith(Event::COMPLETE);
}

void AvatarLoader::applySize() {
    if (_loadedImage && _width) {
        _loadedImage->setWidth(*_width);
    }
    if (_loadedImage && _height) {
        _loadedImage->setHeight(*_height);
    }
}

void AvatarLoader::cancelLoad() {
    _waiting.reset();
    _download.cancelCallbacks();
    _loader.reset();
}

void AvatarLoader::removePicture() {
    if (_loadedImage) {
        std::exchange(_loadedImage, nullptr)->dispose();
    }
}

} // namespace vavar
