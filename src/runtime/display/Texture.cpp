/*
 * Builds textures as views on a shared page of pixels. Regions stay in the page's pixels, while
 * sizes and content are divided by the scale into units.
 */
#include "runtime/display/Texture.h"

namespace vavar {
namespace {

Rectangle wholeOf(const TexturePage& page) {
    return {0, 0, static_cast<double>(page.width()), static_cast<double>(page.height())};
}

} // namespace

Ref<Texture> Texture::fromBitmap(Bitmap bitmap, const TextureOptions& options) {
    // A scale in the options wins over the bitmap's. It is written back to the bitmap because the
    // page takes its own scale from there.
    const double scale = options.scale.value_or(bitmap.scale());
    bitmap.setScale(scale);
    return make<Texture>(make<TexturePage>(std::move(bitmap), options.mipmaps), scale);
}

Result<Ref<Texture>> Texture::fromBytes(std::string_view bytes, const TextureOptions& options) {
    Result<Bitmap> bitmap = Bitmap::decode(bytes);
    if (!bitmap) {
        return bitmap.failure();
    }
    return fromBitmap(std::move(*bitmap), options);
}

Ref<Texture> Texture::empty(int width, int height, const TextureOptions& options) {
    return make<Texture>(make<TexturePage>(width, height, options.mipmaps), options.scale.value_or(1));
}

Texture::Texture(TexturePage* page, double scale) : Texture(page, scale, wholeOf(*page), wholeOf(*page)) {}

// At scale 2, a region of 30 by 20 pixels with the frame (-5, -3, 50, 40) has a size of 25 by 20
// units, and its content lies at (2.5, 1.5), 15 by 10.
Texture::Texture(TexturePage* page, double scale, const Rectangle& region, const Rectangle& frame)
    : _page(page),
      _scale(scale),
      _region(region),
      _content{-frame.x / scale, -frame.y / scale, region.width / scale, region.height / scale},
      _size{frame.width / scale, frame.height / scale} {}

// The region counts from this texture's own corner: (10, 5) within a region at (100, 50) lies at
// (110, 55) on the page. Without a frame nothing counts as trimmed.
Ref<Texture> Texture::subTexture(const Rectangle& region, std::optional<Rectangle> frame) const {
    const Rectangle onPage{_region.x + region.x, _region.y + region.y, region.width, region.height};
    return make<Texture>(_page, _scale, onPage, frame.value_or(Rectangle{0, 0, region.width, region.height}));
}

void Texture::upload(const Bitmap& pixels, int x, int y) {
    _page->upload(pixels, static_cast<int>(_region.x) + x, static_cast<int>(_region.y) + y);
}

} // namespace vavar
