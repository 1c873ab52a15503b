#include "runtime/text/TextLayout.h"

#include "runtime/text/Graphemes.h"
#include "runtime/text/Shaping.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace vavar {

namespace {

constexpr double SMALLEST_POINTS = 4;
/// A text that shrinks to fit leaves this much of its box free.
constexpr double MARGIN_POINTS = 4;
constexpr double UNLIMITED = std::numeric_limits<double>::infinity();
/// Lets a text fit a box that was measured from it.
constexpr double TOLERANCE = 1e-6;
/// More characters than any cluster that a reader sees as one has: a family of joined emoji has
/// seven. One of more is a pile, which may be cut inside where it does not fit.
constexpr std::size_t LONGEST_CLUSTER = 16;
/// How far, in fractions of the size, ink may stand out of a text's box on either side, as accents
/// on capitals and the letters below a conjunct do. A text that may shrink or be cut short does so
/// until its ink keeps within that, and marks piled further are cut off where they are drawn.
constexpr double INK_BEYOND_THE_BOX = 0.25;
/// More glyphs than a letter of any script carries with it: its own signs above and below, and the
/// letters of a conjunct. The glyphs of a cluster after these are a pile.
constexpr std::size_t MARKS_OF_A_LETTER = 4;

bool isLineBreak(char32_t character) {
    return character == U'\n' || character == U'\r';
}

/// The characters from `begin` up to `end`. The width leaves out blanks at which the line was wrapped.
struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;
    double width = 0;
    bool splitsWord = false;
};

/// Sets a text at one font size.
class Typesetter {
public:
    Typesetter(std::u32string_view text, const FontMetrics& font, const TextFormat& format, double size, double room,
               const ShapedText* shaped)
        : _text(text), _font(&font), _format(&format), _size(size), _shaped(shaped) {
        do {
            _runs.push_back(nextRun(_runs.empty() ? 0 : _runs.back().end, format.wordWrap ? room : UNLIMITED));
        } while (_runs.back().end < text.size());
        if (!text.empty() && isLineBreak(text.back())) {
            _runs.push_back({text.size(), text.size()});
        }
        if (shaped) {
            measureInk();
        }
    }

    [[nodiscard]] Size extent() const {
        const double widest = std::ranges::max(_runs, {}, &Run::width).width;
        return {widest, static_cast<double>(_runs.size()) * lineStep() - _format->leading};
    }

    [[nodiscard]] bool fits(Size room) const {
        const Size size = extent();
        if (!(size.width <= room.width + TOLERANCE && size.height <= room.height + TOLERANCE) ||
            std::ranges::any_of(_runs, &Run::splitsWord)) {
            return false;
        }
        const double free = room.height - size.height;
        if (!std::isfinite(free)) {
            return true;
        }
        const double above = alignedOffset(_format->vAlign, free);
        const auto [over, under] = inkBeyondLines();
        const double reach = INK_BEYOND_THE_BOX * _size + TOLERANCE;
        return over - above <= reach && under - (free - above) <= reach;
    }

    [[nodiscard]] TextLayout place(const TextBox& box) const {
        const Size size = extent();
        TextLayout layout{.fontSize = _size, .box = {box.width.value_or(size.width), box.height.value_or(size.height)}};
        layout.textBounds = {alignedOffset(_format->hAlign, layout.box.width - size.width),
                             alignedOffset(_format->vAlign, layout.box.height - size.height), size.width, size.height};
        const double outline = _format->outline.width;
        layout.pileInk = {std::min(0.0, layout.textBounds.y) - outline,
                          std::max(layout.box.height, layout.textBounds.bottom()) + outline};
        const double reach = INK_BEYOND_THE_BOX * _size;
        layout.ink = {layout.pileInk.top - reach, layout.pileInk.bottom + reach};
        layout.letters.reserve(_text.size());
        double baseline = layout.textBounds.y + _font->ascent() * _size;
        for (const Run& run : _runs) {
            Point pen{alignedOffset(_format->hAlign, layout.box.width - run.width), baseline};
            layout.lines.push_back({pen, run.width});
            if (_shaped) {
                placeShaped(run, pen, layout);
                baseline += lineStep();
                continue;
            }
            for (std::size_t index = run.begin; index < run.end; ++index) {
                pen.x += kerningBefore(index, run.begin);
                layout.letters.push_back({_text[index], pen});
                pen.x += advanceOf(index);
            }
            baseline += lineStep();
        }
        return layout;
    }

private:
    /// How high above the baseline and how low below it the shaped glyphs reach, marks stacked
    /// on each other included.
    void measureInk() {
        for (const ShapedRun& run : _shaped->runs) {
            for (const ShapedGlyph& glyph : run.glyphs) {
                const auto [above, below] = run.file->inkReach(glyph.index);
                _inkAbove = std::max(_inkAbove, glyph.offsetY + above);
                _inkBelow = std::max(_inkBelow, below - glyph.offsetY);
            }
        }
    }

    /// The ink above the first line and below the last.
    [[nodiscard]] std::pair<double, double> inkBeyondLines() const {
        const double ascent = _font->ascent();
        return {std::max(_inkAbove - ascent, 0.0) * _size,
                std::max(_inkBelow - (_font->lineHeight() - ascent), 0.0) * _size};
    }

    [[nodiscard]] double lineStep() const { return _font->lineHeight() * _size + _format->leading; }

    [[nodiscard]] double advanceOf(std::size_t index) const {
        if (isLineBreak(_text[index])) {
            return 0;
        }
        if (_shaped) {
            return _shaped->advances[index] * _size + (_shaped->beginsCluster[index] ? _format->letterSpacing : 0);
        }
        return _font->advance(_text[index]) * _size + _format->letterSpacing;
    }

    /// Shaping has kerned already.
    [[nodiscard]] double kerningBefore(std::size_t index, std::size_t lineStart) const {
        return !_shaped && _format->kerning && index > lineStart
                   ? _font->kerning(_text[index - 1], _text[index]) * _size
                   : 0;
    }

    /// The line's glyphs in the order that they are read, which may be from right to left, and
    /// its letters each where its cluster is shown. Blanks at its end show nothing, and nor does a
    /// glyph wholly beyond the edges that ink keeps to.
    void placeShaped(const Run& run, Point pen, TextLayout& layout) const {
        std::size_t end = run.end;
        while (end > run.begin && (isLineBreak(_text[end - 1]) || _text[end - 1] == U' ')) {
            --end;
        }
        std::vector<double> lefts(run.end - run.begin, std::numeric_limits<double>::quiet_NaN());
        std::size_t ofCluster = 0;
        for (const VisualPiece& piece : visualOrder(*_shaped, run.begin, end)) {
            const ShapedRun& shapedRun = *piece.run;
            if (shapedRun.glyphs.empty()) {
                for (std::size_t index = std::max(run.begin, shapedRun.begin); index < std::min(end, shapedRun.end);
                     ++index) {
                    lefts[index - run.begin] = pen.x;
                    pen.x += advanceOf(index);
                }
                continue;
            }
            const std::vector<ShapedGlyph>& glyphs = shapedRun.glyphs;
            for (std::size_t index = 0; index < glyphs.size(); ++index) {
                const ShapedGlyph& glyph = glyphs[index];
                if (glyph.cluster < run.begin || glyph.cluster >= end) {
                    continue;
                }
                double& left = lefts[glyph.cluster - run.begin];
                left = std::isnan(left) ? pen.x : left;
                ofCluster = index > 0 && glyphs[index - 1].cluster == glyph.cluster ? ofCluster + 1 : 0;
                const TextLayout::Shape shape{shapedRun.file,
                                              glyph.index,
                                              {pen.x + glyph.offsetX * _size, pen.y - glyph.offsetY * _size},
                                              ofCluster > MARKS_OF_A_LETTER};
                const TextLayout::InkBand& band = layout.inkOf(shape);
                if (const auto [above, below] = shapedRun.file->inkReach(glyph.index);
                    shape.origin.y + below * _size > band.top && shape.origin.y - above * _size < band.bottom) {
                    layout.shapes.push_back(shape);
                }
                pen.x += glyph.advance * _size;
                if (index + 1 == glyphs.size() || glyphs[index + 1].cluster != glyph.cluster) {
                    pen.x += _format->letterSpacing;
                }
            }
        }
        double left = layout.lines.back().origin.x;
        for (std::size_t index = run.begin; index < run.end; ++index) {
            if (index >= end) {
                left = pen.x;
            } else if (!std::isnan(lefts[index - run.begin])) {
                left = lefts[index - run.begin];
            }
            layout.letters.push_back({_text[index], {left, pen.y}});
        }
    }

    [[nodiscard]] Run nextRun(std::size_t begin, double room) const {
        std::optional<Run> atLastBlank;
        double pen = 0;
        double wordEnd = 0;
        for (std::size_t index = begin; index < _text.size(); ++index) {
            if (isLineBreak(_text[index])) {
                return {begin, index + (_text.substr(index).starts_with(U"\r\n") ? 2 : 1), pen};
            }
            pen += kerningBefore(index, begin) + advanceOf(index);
            if (_text[index] == U' ') {
                atLastBlank = Run{begin, index + 1, wordEnd};
            } else if (pen > room + TOLERANCE && index > begin) {
                return atLastBlank.value_or(Run{begin, index, wordEnd, true});
            } else {
                wordEnd = pen;
            }
        }
        return {begin, _text.size(), pen};
    }

    std::u32string_view _text;
    const FontMetrics* _font;
    const TextFormat* _format;
    double _size;
    const ShapedText* _shaped;
    std::vector<Run> _runs;
    double _inkAbove = 0;
    double _inkBelow = 0;
};

std::optional<ShapedText> shapedIfNeeded(std::u32string_view text, const FontMetrics& font) {
    if (const OutlineFont* shaper = font.shaper(); shaper && needsShaping(text)) {
        return shapeText(text, *shaper);
    }
    return std::nullopt;
}

/// Whether the text may be cut before that character. ICU knows flags, joined emoji and marks;
/// shaping also joins what the font draws as one, such as the conjuncts of Indic scripts.
bool mayCutBefore(std::size_t index, const ShapedText* shaped) {
    if (!shaped) {
        return true;
    }
    const auto run = std::ranges::find_if(shaped->runs, [&](const ShapedRun& each) { return index < each.end; });
    return run == shaped->runs.end() || run->glyphs.empty() || shaped->beginsCluster[index];
}

/// The longest beginning of the text that fits at that size with "…" after it, or "…" alone.
TextLayout shortened(std::u32string_view text, const FontMetrics& font, const TextFormat& format, const TextBox& box,
                     Size room, double size, const ShapedText* shaped) {
    std::vector<std::size_t> cuts{0};
    for (const std::size_t edge : graphemeEdges(text)) {
        if (edge > 0 && edge < text.size() && mayCutBefore(edge, shaped)) {
            cuts.push_back(edge);
        }
    }
    const auto shownAt = [&](std::size_t cut) {
        std::u32string shown(text.substr(0, cuts[cut]));
        while (!shown.empty() && (shown.back() == U' ' || isLineBreak(shown.back()))) {
            shown.pop_back();
        }
        const char32_t mark = directionMarkAfter(shown);
        shown += U'…';
        if (mark != 0) {
            shown += mark;
        }
        return shown;
    };
    const auto layOut = [&](std::size_t cut, auto&& use) {
        const std::u32string shown = shownAt(cut);
        const std::optional<ShapedText> shapes = shapedIfNeeded(shown, font);
        return use(shown, Typesetter(shown, font, format, size, room.width, shapes ? &*shapes : nullptr));
    };
    // A longer beginning is hardly ever narrower, so a halving search finds the cut in a few tries
    // even in a name of many thousand characters.
    const auto longestFitting = [&] {
        std::size_t fitting = 0;
        std::size_t tooLong = cuts.size();
        while (tooLong - fitting > 1) {
            const std::size_t middle = std::midpoint(fitting, tooLong);
            const bool fits = layOut(
                middle, [&](std::u32string_view, const Typesetter& typesetter) { return typesetter.fits(room); });
            (fits ? fitting : tooLong) = middle;
        }
        return fitting;
    };
    std::size_t fitting = longestFitting();
    if (const std::size_t first = cuts.size() > 1 ? cuts[1] : text.size(); fitting == 0 && first > LONGEST_CLUSTER) {
        // Not even the first character as a reader sees it fits: a family of hundreds of joined
        // emoji, or a letter under a pile of marks. Its start is shown rather than "…" alone.
        cuts.resize(1);
        for (std::size_t index = 1; index < first; ++index) {
            if (text[index - 1] != U'\u200D') {
                cuts.push_back(index);
            }
        }
        fitting = longestFitting();
    }
    return layOut(fitting, [&](std::u32string_view shown, const Typesetter& typesetter) {
        TextLayout layout = typesetter.place(box);
        layout.shortened = shown;
        return layout;
    });
}

} // namespace

TextLayout layOutText(std::u32string_view text, const FontMetrics& font, const TextFormat& format, const TextBox& box) {
    const double point = 1 / box.pointsPerUnit;
    const double margin = format.autoScale ? MARGIN_POINTS * point : 0;
    const Size room{box.width.value_or(UNLIMITED) - margin, box.height.value_or(UNLIMITED) - margin};
    const double smallest = std::max(SMALLEST_POINTS * point, std::min(format.shortestSize, format.size));

    const std::optional<ShapedText> shaped = shapedIfNeeded(text, font);
    const ShapedText* shapes = shaped ? &*shaped : nullptr;

    double size = format.size;
    Typesetter typesetter(text, font, format, size, room.width, shapes);
    while (format.autoScale && size > smallest && !typesetter.fits(room)) {
        size = std::max(size - point, smallest);
        typesetter = Typesetter(text, font, format, size, room.width, shapes);
    }
    if (format.autoScale && format.shortestSize > 0 && !text.empty() && !typesetter.fits(room)) {
        return shortened(text, font, format, box, room, size, shapes);
    }
    return typesetter.place(box);
}

} // namespace vavar
