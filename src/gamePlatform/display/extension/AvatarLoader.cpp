#include "gamePlatform/display/extension/AvatarLoader.h"

#include "gamePlatform/ApplicationProperties.h"
#include "runtime/assets/PictureDecoder.h"
#include "runtime/display/Image.h"
#include "runtime/display/TexturePage.h"
#include "runtime/io/Fetch.h"

namespace vavar {
namespace {

constexpr const char* DEFAULT_AVATAR = "img/default_avatar.png";

/// The pictures of the avatars that load when drawn at a given size share pages, a slot each, so that a map with a
/// friend at every button draws them together rather than one after the other. A slot is free
/// again once nothing shows its picture, and a page goes with its last picture. Such avatars are
/// small, so a slot holds as many pixels as a large screen shows; the pages have no mipmaps, which
/// would be made again for the whole page whenever a picture came.
class SharedPages {
public:
    static Ref<Texture> place(const Bitmap& picture) {
        static SharedPages pages;
        return pages.add(picture);
    }

private:
    static constexpr int SIDE = 80;
    /// Keeps a slot's edge clear of its neighbours when it is drawn smoothed.
    static constexpr int GUTTER = 1;
    static constexpr int CELL = SIDE + 2 * GUTTER;
    static constexpr int PER_ROW = 12;
    static constexpr int PAGE_SIDE = CELL * PER_ROW;

    struct Page {
        Weak<TexturePage> page;
        std::vector<Weak<Texture>> slots = std::vector<Weak<Texture>>(PER_ROW * PER_ROW);
    };

    Ref<Texture> add(const Bitmap& picture) {
        // Halving is far quicker than scaling, and most pictures are a power of two times the slot.
        Bitmap pixels = picture;
        while (pixels.width() >= 2 * SIDE && pixels.height() >= 2 * SIDE) {
            pixels = pixels.halved();
        }
        if (pixels.width() != SIDE || pixels.height() != SIDE) {
            pixels = pixels.scaled(SIDE, SIDE);
        }
        std::erase_if(_pages, [](const Page& page) { return !page.page; });
        for (Page& page : _pages) {
            const auto free = std::ranges::find_if(page.slots, [](const Weak<Texture>& slot) { return !slot; });
            if (free != page.slots.end()) {
                return fill(*page.page.get(), *free, static_cast<int>(free - page.slots.begin()), pixels);
            }
        }
        const Ref<Texture> whole = Texture::empty(PAGE_SIDE, PAGE_SIDE, {.scale = 1, .mipmaps = false});
        Page& page = _pages.emplace_back(Page{.page = &whole->page()});
        return fill(whole->page(), page.slots.front(), 0, pixels);
    }

    static Ref<Texture> fill(TexturePage& page, Weak<Texture>& slot, int index, const Bitmap& pixels) {
        const int x = index % PER_ROW * CELL + GUTTER;
        const int y = index / PER_ROW * CELL + GUTTER;
        const Rectangle region{static_cast<double>(x), static_cast<double>(y), SIDE, SIDE};
        auto texture = make<Texture>(&page, 1.0, region, Rectangle{0, 0, SIDE, SIDE});
        texture->upload(pixels);
        slot = texture;
        return texture;
    }

    std::vector<Page> _pages;
};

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
        _loader = std::make_unique<PictureDecoder>(
            std::move(*bytes), PictureDecoder::Completion{this, &AvatarLoader::onDecoded}, _prepareBitmapData());
    }
}

void AvatarLoader::onDecoded(Result<Bitmap>& picture) {
    // A listener may set another source while this decoder is still reporting.
    const auto finished = std::move(_loader);
    if (!picture) {
        return;
    }
    removePicture();
    // One drawn at a size of its own keeps the picture's own size.
    const bool shared = _loadWhenDrawn && _width && _height;
    _loadedImage = addNew<Image>(shared ? SharedPages::place(*picture) : Texture::fromBitmap(std::move(*picture)));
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
