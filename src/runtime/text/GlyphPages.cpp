/*
 * Packs rasterised glyphs onto square textures and remembers where each one lies. A lookup by
 * character or by glyph index returns the remembered glyph, or has the FontFile draw it and
 * `store` place it on a shelf, a row of the current page. When no shelf fits and no room is left
 * below, a new page is started, and now and then the memory of earlier glyphs is dropped with it.
 */
#include "runtime/text/GlyphPages.h"

namespace vavar {

namespace {

/// After this many pages the glyphs are forgotten, and the pages go with the texts that show them.
constexpr int PAGES_REMEMBERED = 3;
/// Clear pixels around a glyph, so that its edges blend with nothing.
constexpr int BORDER = 1;
constexpr int SHELF_STEP = 8;

/// Glyph indices are kept apart from characters by a bit that no character has.
constexpr char32_t BY_INDEX = 0x80000000;

// The coverage is read as rows packed without gaps, so one running iterator serves the whole
// picture. A glyph without colours becomes white premultiplied by its alpha, which is the alpha in
// all four channels.
Bitmap withBorder(const GlyphCoverage& coverage) {
    Bitmap picture(coverage.width + 2 * BORDER, coverage.height + 2 * BORDER);
    if (!coverage.colours.empty()) {
        auto source = coverage.colours.begin();
        for (int y = 0; y < coverage.height; ++y) {
            for (int x = 0; x < coverage.width; ++x, source += 4) {
                picture.at(x + BORDER, y + BORDER) = {source[0], source[1], source[2], source[3]};
            }
        }
        return picture;
    }
    auto source = coverage.alpha.begin();
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const std::uint8_t alpha = *source++;
            picture.at(x + BORDER, y + BORDER) = {alpha, alpha, alpha, alpha};
        }
    }
    return picture;
}

Rectangle pixelRectangle(int x, int y, int width, int height) {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
}

} // namespace

Ref<GlyphPages> GlyphPages::shared() {
    // Held weakly, so the pages are freed with their last user and the next call makes new ones.
    thread_local Weak<GlyphPages> existing;
    Ref<GlyphPages> pages = existing ? existing.lock() : make<GlyphPages>();
    existing = pages;
    return pages;
}

Glyph GlyphPages::glyph(const FontFile& font, char32_t character, GlyphSize size) {
    const std::tuple key{&font, character, size};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    Glyph glyph = store(font.draw(character, size.pixels, size.outline), size.pixels);
    // Entered only after `store` has returned, since that may start a page and clear the map; an
    // entry made earlier could be lost.
    _glyphs[key] = glyph;
    return glyph;
}

Glyph GlyphPages::glyphAt(const FontFile& font, std::uint32_t index, GlyphSize size) {
    // Without the bit, glyph 65 and the character "A" (also 65) of one font and size would share
    // an entry.
    const std::tuple key{&font, BY_INDEX | index, size};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    Glyph glyph = store(font.drawGlyph(index, size.pixels, size.outline), size.pixels);
    _glyphs[key] = glyph;
    return glyph;
}

Glyph GlyphPages::store(const GlyphCoverage& coverage, double fontPixels) {
    const Bitmap picture = withBorder(coverage);
    // Nothing to show, or too large for a page. The empty glyph is remembered too, so it is not
    // drawn again at each lookup.
    if (coverage.alpha.empty() || std::max(picture.width(), picture.height()) > PAGE_SIDE) {
        return {};
    }
    // Must come before `_page` is used: it may replace the page, and it creates the first one.
    Shelf& shelf = shelfFor(picture.width(), picture.height());
    const Rectangle region = pixelRectangle(shelf.filled, shelf.top, picture.width(), picture.height());
    _page->upload(picture, shelf.filled, shelf.top);
    shelf.filled += picture.width();
    // The border is part of the region, so the box moves out by it. A glyph 20 pixels wide at a
    // font size of 40 is 22 wide with its border, which gives 0.55.
    return {_page->subTexture(region),
            {(coverage.left - BORDER) / fontPixels, (coverage.top - BORDER) / fontPixels, region.width / fontPixels,
             region.height / fontPixels},
            !coverage.colours.empty()};
}

GlyphPages::Shelf& GlyphPages::shelfFor(int width, int height) {
    // Rounded up so that glyphs of similar height share a shelf: 33 becomes 40, and 40 stays 40.
    // The page side is a multiple of the step, so a picture that fits the page still fits after
    // rounding.
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.filled + width <= PAGE_SIDE) {
            return shelf;
        }
    }
    // Shelves are stacked downwards, so the last one tells where free space begins.
    int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (!_page || top + height > PAGE_SIDE) {
        startPage();
        top = 0;
    }
    return _shelves.emplace_back(Shelf{top, height});
}

void GlyphPages::startPage() {
    // The count before the increment is 0, 3, 6 and so on when the map is cleared, so it refers to
    // three pages at most.
    if (_pagesStarted++ % PAGES_REMEMBERED == 0) {
        _glyphs.clear();
    }
    _page = Texture::empty(PAGE_SIDE, PAGE_SIDE, {.scale = 1, .mipmaps = false});
    _shelves.clear();
}

} // namespace vavar
