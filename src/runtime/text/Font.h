#pragma once

#include "runtime/display/Texture.h"
#include "runtime/text/FontMetrics.h"

namespace vavar {

class GlyphPages;
class OutlineFont;

/// The picture of one character. A blank has no texture.
struct Glyph {
    Ref<Texture> texture;
    /// Where it goes, seen from its origin on the baseline, in fractions of the font size.
    Rectangle box;
    /// It keeps its own colours, and is not tinted with the text's.
    bool coloured = false;
};

/// The pixels that a glyph is wanted in: the font size, and the width of the outline around it.
struct GlyphSize {
    double pixels = 0;
    double outline = 0;

    // The check takes the 0 that the defaulted comparison compares with for a null pointer.
    auto operator<=>(const GlyphSize&) const = default; // NOLINT(modernize-use-nullptr)
};

/// A typeface that a text field can draw with.
class Font : public Object, public FontMetrics {
public:
    /// The size in units that a bitmap font was drawn at; nothing for a font that is sharp at any.
    [[nodiscard]] virtual std::optional<double> nativeSize() const = 0;
    [[nodiscard]] virtual Glyph glyph(char32_t character, GlyphSize size, GlyphPages& pages) const = 0;
};

} // namespace vavar
