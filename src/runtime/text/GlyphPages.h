#pragma once

#include "runtime/text/Font.h"
#include "runtime/text/FontFile.h"

#include <map>
#include <tuple>

namespace vavar {

/// The textures on which all texts share their glyphs, so that they batch and a changing counter
/// rasterises nothing. Glyphs are white and take their colour when drawn.
class GlyphPages final : public Object {
public:
    static constexpr int PAGE_SIDE = 1024;

    /// This thread's pages. They last for as long as some text holds them.
    [[nodiscard]] static Ref<GlyphPages> shared();

    /// Rasterises the glyph unless it is there already.
    [[nodiscard]] Glyph glyph(const FontFile& font, char32_t character, GlyphSize size);
    /// The same for a glyph that shaping chose.
    [[nodiscard]] Glyph glyphAt(const FontFile& font, std::uint32_t index, GlyphSize size);

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    [[nodiscard]] Glyph store(const GlyphCoverage& coverage, double fontPixels);
    [[nodiscard]] Shelf& shelfFor(int width, int height);
    void startPage();

    /// By character, or by the index of a glyph with a bit that no character has.
    std::map<std::tuple<const FontFile*, char32_t, GlyphSize>, Glyph> _glyphs;
    Ref<Texture> _page;
    std::vector<Shelf> _shelves;
    int _pagesStarted = 0;
};

} // namespace vavar
