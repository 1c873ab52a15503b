#pragma once

namespace vavar {

class OutlineFont;

/// What laying out a text needs to know of a font. Lengths are fractions of the font size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// From the top of a line to its baseline.
    [[nodiscard]] virtual double ascent() const = 0;
    [[nodiscard]] virtual double lineHeight() const = 0;
    [[nodiscard]] virtual double advance(char32_t character) const = 0;
    [[nodiscard]] virtual double kerning(char32_t left, char32_t right) const = 0;
    /// The font that can shape a text whose letters change with their neighbours or run from
    /// right to left; null for one that takes each character alone.
    [[nodiscard]] virtual const OutlineFont* shaper() const { return nullptr; }
};

} // namespace vavar
