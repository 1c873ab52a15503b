/*
 * layOutText is checked on numbers alone, without a stage or a real font. SquareFont gives metrics
 * for a font size of 1, so at size 10 a character is 10 wide and the expected values can be worked
 * out by hand. The tests go from line breaking through alignment to automatic shrinking, and read
 * the lines, letters, box and font size of the returned TextLayout.
 */
#include "runtime/text/TextLayout.h"

#include <gmock/gmock.h>

namespace vavar {
namespace {

/// Every character is a square, and "AV" overlaps by a fifth.
struct SquareFont final : FontMetrics {
    double ascent() const override { return 0.8; }
    double lineHeight() const override { return 1; }
    double advance(char32_t) const override { return 1; }
    double kerning(char32_t left, char32_t right) const override { return left == 'A' && right == 'V' ? -0.2 : 0; }
};

std::vector<double> lineWidths(const TextLayout& layout) {
    std::vector<double> widths;
    for (const auto& line : layout.lines) {
        widths.push_back(line.width);
    }
    return widths;
}

TEST(TextLayout, BreaksLinesAtBlanksAndLineBreaksAndInsideWordsOnlyWhenItMust) {
    // At size 10 a width of 50 holds five characters. Blanks at a wrapped break do not count
    // towards either line, "\r\n" is one break, and a final break opens an empty line of width 0.
    // "AV" measures 10 + 10 - 2 = 18.
    const std::pair<std::u32string_view, std::vector<double>> cases[] = {
        {U"", {0}},
        {U"ab cd", {50}},
        {U"ab cd  efg", {50, 30}},
        {U"abcdefg", {50, 20}},
        {U"a\nbc\r\nd\n", {10, 20, 10, 0}},
        {U"AV", {18}},
    };
    for (const auto& [text, widths] : cases) {
        const TextLayout layout = layOutText(text, SquareFont(), {.size = 10}, {.width = 50});
        EXPECT_EQ(lineWidths(layout), widths);
        // Blanks and line breaks get an entry too, so an index into the text is also an index into
        // the letters.
        EXPECT_EQ(layout.letters.size(), text.size());
    }
    EXPECT_THAT(
        lineWidths(layOutText(U"AV cd ef", SquareFont(), {.size = 10, .wordWrap = false, .kerning = false}, {50})),
        testing::ElementsAre(80));
}

TEST(TextLayout, AlignsEachLineAndGrowsOnASideWithoutASize) {
    const TextFormat format{.size = 10, .hAlign = HAlign::right, .vAlign = VAlign::bottom, .leading = 2};
    const TextLayout boxed = layOutText(U"abc\nd", SquareFont(), format, {100, 50});
    // The origin lies on the baseline. Two lines and the leading take 10 + 2 + 10 = 22, so the
    // text starts at 50 - 22 = 28 and the ascent of 8 leads to 36; the next baseline is 12 lower.
    EXPECT_EQ(boxed.letters.front().origin, (Point{70, 36}));
    EXPECT_EQ(boxed.letters.back().origin, (Point{90, 48}));
    EXPECT_EQ(layOutText(U"abc\nd", SquareFont(), format, {}).box, (Size{30, 22}));
}

TEST(TextLayout, ShrinksAPointAtATimeRatherThanSplitAWord) {
    const TextFormat format{.size = 20, .autoScale = true};
    EXPECT_EQ(layOutText(U"abcd", SquareFont(), format, {100, 100}).fontSize, 20);
    EXPECT_EQ(layOutText(U"abcd", SquareFont(), format, {53, 100}).fontSize, 12);
    // The third number of the box makes the steps finer: 2 allows half points.
    EXPECT_EQ(layOutText(U"abcd", SquareFont(), format, {53, 100, 2}).fontSize, 12.5);
    // Shrinking ends at 4 even though the word is still 16 wide in a box of 5.
    EXPECT_EQ(layOutText(U"abcd", SquareFont(), format, {5, 5}).fontSize, 4);
}

} // namespace
} // namespace vavar
