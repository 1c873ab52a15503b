#pragma once

#include "runtime/base/Result.h"
#include "runtime/text/FontMetrics.h"

#include <cstdint>
#include <memory>
#include <string>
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
};

/// One TrueType or OpenType file. FreeType draws its glyphs, and HarfBuzz reads its kerning,
/// which newer fonts keep in tables that FreeType does not know.
class FontFile final : public FontMetrics {
public:
    static Result<std::shared_ptr<FontFile>> open(std::string bytes);
    ~FontFile() override;

    [[nodiscard]] bool has(char32_t character) const;
    [[nodiscard]] double ascent() const override;
    [[nodiscard]] double lineHeight() const override;
    [[nodiscard]] double advance(char32_t character) const override;
    [[nodiscard]] double kerning(char32_t left, char32_t right) const override;

    /// The glyph at that size, grown on every side by `outline`; both are pixels.
    [[nodiscard]] GlyphCoverage draw(char32_t character, double size, double outline) const;

private:
    struct Handles;

    explicit FontFile(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> _handles;
};

} // namespace vavar
