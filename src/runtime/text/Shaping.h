#pragma once

#include "runtime/text/FontFile.h"

#include <string_view>
#include <vector>

namespace vavar {

class OutlineFont;

/// Whether a text holds characters that cannot be set one by one: a script whose letters join
/// or reorder, one written from right to left, or emoji made of several characters. A text in
/// the game's own scripts does not, and is set as it always was.
[[nodiscard]] bool needsShaping(std::u32string_view text);

/// The mark that a "…" put after the text needs to follow its last letter, where that letter runs
/// against the line (a right-to-left word last in a left-to-right name, or the other way): without
/// it "…" would stand at the far end of the line. 0 where none is needed.
[[nodiscard]] char32_t directionMarkAfter(std::u32string_view text);

/// Characters of one font and one direction, as HarfBuzz shaped them.
struct ShapedRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Its embedding level: odd from right to left.
    int level = 0;
    /// Null for characters that no font has; they have no glyphs.
    const FontFile* file = nullptr;
    /// From left to right.
    std::vector<ShapedGlyph> glyphs;
};

/// A whole text shaped, in its logical order. Lengths are fractions of the font size.
struct ShapedText {
    std::vector<ShapedRun> runs;
    /// For each character: the advance of the cluster that it begins, and 0 for the others.
    std::vector<double> advances;
    std::vector<bool> beginsCluster;
};

/// Finds each character's font, its direction by the Unicode bidirectional algorithm (each line
/// a paragraph that takes the direction of its first strong letter) and shapes each run.
[[nodiscard]] ShapedText shapeText(std::u32string_view text, const OutlineFont& font);

/// The pieces of the characters from `begin` to `end` of one line, left to right as they are read.
struct VisualPiece {
    const ShapedRun* run;
    int level;
};
[[nodiscard]] std::vector<VisualPiece> visualOrder(const ShapedText& shaped, std::size_t begin, std::size_t end);

} // namespace vavar
