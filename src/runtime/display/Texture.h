#pragma once

#include "runtime/display/TexturePage.h"

#include <optional>

namespace vavar {

struct TextureOptions {
    /// Pixels to a unit; by default the bitmap's own.
    std::optional<double> scale;
    /// They are made only once the texture is drawn at less than half its size.
    bool mipmaps = true;
};

/// A picture that can be drawn: a whole page of pixels or a region of one, measured in units.
/// There is nothing to dispose; the pixels go with the last texture or image that uses them.
class Texture : public Object {
public:
    [[nodiscard]] static Ref<Texture> fromBitmap(Bitmap bitmap, const TextureOptions& options = {});
    /// Decodes a PNG or a JPEG.
    static Result<Ref<Texture>> fromBytes(std::string_view bytes, const TextureOptions& options = {});
    /// A transparent texture of that many pixels, to be filled by `upload`.
    [[nodiscard]] static Ref<Texture> empty(int width, int height, const TextureOptions& options = {});

    Texture(TexturePage* page, double scale);
    Texture(TexturePage* page, double scale, const Rectangle& region, const Rectangle& frame);

    /// A region of this texture, in pixels. The frame of a trimmed picture is its whole box
    /// relative to the region, so its x and y are 0 or less.
    [[nodiscard]] Ref<Texture> subTexture(const Rectangle& region, std::optional<Rectangle> frame = {}) const;

    /// Replaces the pixels from (x, y) of the region on. They must fit the page.
    void upload(const Bitmap& pixels, int x = 0, int y = 0);

    /// The size in units, with whatever was trimmed away.
    [[nodiscard]] double width() const { return _size.width; }
    [[nodiscard]] double height() const { return _size.height; }
    [[nodiscard]] Size size() const { return _size; }
    [[nodiscard]] double scale() const { return _scale; }
    /// Where the stored pixels lie within that size.
    [[nodiscard]] const Rectangle& content() const { return _content; }

    [[nodiscard]] TexturePage& page() const { return *_page; }
    /// The stored pixels on the page.
    [[nodiscard]] const Rectangle& region() const { return _region; }

private:
    Ref<TexturePage> _page;
    double _scale;
    Rectangle _region;
    Rectangle _content;
    Size _size;
};

} // namespace vavar
