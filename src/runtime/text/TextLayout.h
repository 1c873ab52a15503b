#pragma once

#include "runtime/text/FontMetrics.h"
#include "runtime/text/TextFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vavar {

class FontFile;

/// The room that a text has. A side that is not given grows with the text.
struct TextBox {
    std::optional<double> width;
    std::optional<double> height;
    /// How many points make a unit. A text that must shrink does so a point at a time.
    double pointsPerUnit = 1;

    bool operator==(const TextBox&) const = default;
};

/// Where every character of a text goes in its box. It does not depend on the screen's density,
/// so a text breaks at the same words on every device.
struct TextLayout {
    struct Letter {
        char32_t character;
        /// The left end of its baseline.
        Point origin;
    };

    struct Line {
        Point origin;
        double width;
    };

    /// A glyph that shaping chose.
    struct Shape {
        const FontFile* file;
        std::uint32_t glyph;
        /// Its origin on the baseline.
        Point origin;
        /// It is stacked on more marks than a letter carries, and keeps within `pileInk`.
        bool piled = false;
    };

    /// One for each character of the text, blanks and line breaks included. In a shaped text a
    /// letter's origin is the left end of its cluster as it is shown.
    std::vector<Letter> letters;
    /// The glyphs of a text that had to be shaped, drawn in place of the letters; else none.
    std::vector<Shape> shapes;
    std::vector<Line> lines;
    /// Where the text had to be cut short, what is shown in its place; the letters are this text's.
    std::u32string shortened;
    /// Smaller than the format's if the text had to shrink.
    double fontSize = 0;
    Size box;
    Rectangle textBounds;
    /// Where, from top to bottom, ink is drawn: what reaches beyond is cut off.
    struct InkBand {
        double top = 0;
        double bottom = 0;

        bool operator==(const InkBand&) const = default;
    };

    /// A letter with its own marks keeps within `ink`: the box's edges, or the lines' where the
    /// lines reach further, widened by the outline and by the reach of accents. A glyph of a pile
    /// (stacked on more marks than any letter carries) keeps within `pileInk`, the same without
    /// the accents' reach, so that piled marks never cross what lies above or below the field.
    InkBand ink;
    InkBand pileInk;

    [[nodiscard]] const InkBand& inkOf(const Shape& shape) const { return shape.piled ? pileInk : ink; }
};

[[nodiscard]] TextLayout layOutText(std::u32string_view text, const FontMetrics& font, const TextFormat& format,
                                    const TextBox& box);

} // namespace vavar
