#pragma once

#include "runtime/base/Result.h"
#include "runtime/text/FontMetrics.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vavar {

/// How much of each pixel a glyph covers, row by row.
struct GlyphCoverage {
    /// The top left corner as seen from the glyph's origin on the baseline.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
    /// For a glyph in colour, four bytes to a pixel: red, green and blue premultiplied by the alpha, and the alpha.
    std::vector<std::uint8_t> colours;
};

/// One glyph of a shaped text. Lengths are fractions of the font size; the offset points up and to the right.
struct ShapedGlyph {
    std::uint32_t index = 0;
    /// The first character of the cluster that it belongs to, counted in the whole text.
    std::size_t cluster = 0;
    double advance = 0;
    double offsetX = 0;
    double offsetY = 0;
};

/// One TrueType or OpenType file. FreeType draws its glyphs, and HarfBuzz reads its kerning,
/// which newer fonts keep in tables that FreeType does not know, and shapes the scripts whose
/// letters change with their neighbours. A font of coloured pictures, as emoji come in, is drawn
/// from its largest set of pictures, scaled to the size wanted.
class FontFile final : public FontMetrics {
public:
    static Result<std::shared_ptr<FontFile>> open(std::string bytes);
    ~FontFile() override;

    /// Draws and measures every glyph `scale` times as large, and thickens its strokes by `emboldening`
    /// of the font size, so that a face that is larger or lighter than the game's stands well beside it.
    void adjust(double scale, double emboldening);

    [[nodiscard]] bool has(char32_t character) const;
    [[nodiscard]] bool isColoured() const;
    [[nodiscard]] double ascent() const override;
    [[nodiscard]] double lineHeight() const override;
    [[nodiscard]] double advance(char32_t character) const override;
    [[nodiscard]] double kerning(char32_t left, char32_t right) const override;

    /// How far the glyph's ink reaches above its baseline and below it (negative where it stays
    /// above), as fractions of the font size. A coloured glyph is taken to fill its line.
    [[nodiscard]] std::pair<double, double> inkReach(std::uint32_t index) const;

    /// The glyphs of the characters from `begin` to `end`, in the order they are seen from left
    /// to right; the rest of the text is their context.
    [[nodiscard]] std::vector<ShapedGlyph> shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                                 bool rightToLeft) const;

    /// The glyph at that size, grown on every side by `outline`; both are pixels. The outline of
    /// a coloured glyph is a plain coverage.
    [[nodiscard]] GlyphCoverage draw(char32_t character, double size, double outline) const;
    [[nodiscard]] GlyphCoverage drawGlyph(std::uint32_t index, double size, double outline) const;

private:
    struct Handles;

    explicit FontFile(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
};

} // namespace vavar
