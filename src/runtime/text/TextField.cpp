/*
 * Draws a text as textured quads, from a layout and glyphs that are both made on demand and kept.
 * Changing the text, format or box drops the layout; the next call that needs it looks up the
 * font, lays the text out and marks the glyphs as out of date. Rendering then picks a glyph size
 * in pixels, places letters and outlines again only if that size differs, and draws them. The
 * private helpers read the layout and font directly, so `layout()` must have run before them, as
 * it does at the top of `render`.
 */
#include "runtime/text/TextField.h"

#include "runtime/base/Strings.h"
#include "runtime/display/Painter.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Fonts.h"

namespace vavar {

namespace {

/// Small glyphs are drawn finer than the screen, so that they stay sharp between its pixels.
constexpr double OVERSAMPLING = 1.6;
// In pixels: from this size up, glyphs are no longer drawn finer than the screen.
constexpr double OVERSAMPLED_UP_TO = 80;
// This limit and the next are both whole steps (2^2 and 2^8), so rounding up never leaves the
// range.
constexpr double SMALLEST_GLYPH = 4;
constexpr double LARGEST_GLYPH = 256;
/// Sizes come in steps, so that texts of about one size share their glyphs.
constexpr double STEPS_PER_DOUBLING = 3;

// In fractions of the font size.
constexpr double UNDERLINE_DROP = 0.1;
constexpr double UNDERLINE_THICKNESS = 0.07;
constexpr double OVERHANG = 0.25;

// Rounds up to the next step, so a glyph is not smaller than wanted unless the upper limit holds
// it back. With 60 pixels on screen, 96 is capped to 80, and the next step is 2^(19/3), about
// 80.6.
double glyphPixelsFor(double pixelsOnScreen) {
    const double wanted = std::max(pixelsOnScreen, std::min(pixelsOnScreen * OVERSAMPLING, OVERSAMPLED_UP_TO));
    const double step = std::log2(std::clamp(wanted, SMALLEST_GLYPH, LARGEST_GLYPH)) * STEPS_PER_DOUBLING;
    return std::exp2(std::ceil(step) / STEPS_PER_DOUBLING);
}

/// To the nearest half pixel, again so that glyphs are shared.
double outlinePixelsFor(double pixels) {
    // The least is half a pixel, so a very thin outline does not vanish: 0.1 gives 0.5, and 1.3
    // gives 1.5.
    return std::max(std::round(pixels * 2), 1.0) / 2;
}

} // namespace

TextField::TextField(std::string text, TextFormat format) : _text(std::move(text)), _format(std::move(format)) {}

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : _text(std::move(text)), _format(std::move(format)), _box{width, height} {}

void TextField::setText(std::string_view text) {
    // Setting the same text again, as in every frame, keeps the layout and the glyphs.
    if (text != _text) {
        _text = text;
        invalidate();
    }
}

std::string TextField::shownText() const {
    // Only a text that may be cut short needs laying out to say what it shows.
    const bool mayBeCut = _format.autoScale && _format.shortestSize > 0;
    return mayBeCut && !layout().shortened.empty() ? encodeUtf8(layout().shortened) : _text;
}

void TextField::setFormat(const TextFormat& format) {
    if (format != _format) {
        _format = format;
        invalidate();
    }
}

void TextField::setBox(const TextBox& box) {
    if (box != _box) {
        _box = box;
        invalidate();
    }
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        _font = Fonts::current().find(_format.font);
        TextFormat format = _format;
        // Written as a negation so that NaN is caught too, along with zero, infinity and
        // `NATIVE_SIZE`. Only the copy is changed, so `_format` keeps what the caller set.
        if (!(format.size > 0 && std::isfinite(format.size))) {
            format.size = _font->nativeSize().value_or(TextFormat().size);
        }
        _layout = layOutText(decodeUtf8(_text), *_font, format, _box);
        // No chosen glyph size equals 0, so the next render places the glyphs anew even at an
        // unchanged scale.
        _glyphPixels = 0;
    }
    return *_layout;
}

void TextField::describe(Description& description) const {
    DisplayObject::describe(description);
    description.text = shownText();
}

Rectangle TextField::localBounds() const {
    // With both sides set, the bounds are known without laying the text out.
    const Size size = _box.width && _box.height ? Size{*_box.width, *_box.height} : layout().box;
    return {0, 0, size.width, size.height};
}

Rectangle TextField::drawnBoundsUnder(const Matrix& matrix) const {
    const double reach = layout().fontSize * OVERHANG + _format.outline.width + _format.shadow.offset.length();
    const Rectangle around = textBounds().inflated(reach, reach);
    const double shadow = std::abs(_format.shadow.offset.y);
    const TextLayout::InkBand& ink = layout().ink;
    // Glyphs are cut at the ink band, so the bounds stop there too, moved out by the shadow's
    // vertical offset because the shadow is drawn from glyphs already cut.
    return matrix.mapBounds(Rectangle::fromEdges(around.x, std::max(around.y, ink.top - shadow), around.right(),
                                                 std::min(around.bottom(), ink.bottom + shadow)));
}

void TextField::render(Painter& painter) {
    const double fontSize = layout().fontSize;
    if (const double pixels = chooseGlyphPixels(painter.pixelsPerUnit()); pixels != _glyphPixels) {
        _glyphPixels = pixels;
        _letters = placeGlyphs({pixels});
        // Converts the width from units to glyph pixels. Dividing by the larger size thins the
        // outline along with text that was shrunk to fit: width 4 at size 40, shrunk to 20 with
        // 32-pixel glyphs, gives 3.2 pixels, not 6.4.
        const double outline = _format.outline.width * pixels / std::max(fontSize, _format.size);
        _outlines = outline > 0 ? placeGlyphs({pixels, outlinePixelsFor(outline)}) : Glyphs();
    }

    if (const TextShadow& shadow = _format.shadow; shadow.offset != Point()) {
        const Painter::Scope scope(painter);
        painter.transform(Matrix::translation(shadow.offset.x, shadow.offset.y));
        // The outlined glyphs cover the letters as well, so one pass gives the whole shadow.
        draw(painter, _outlines.empty() ? _letters : _outlines, {shadow.color, shadow.alpha}, true);
    }
    draw(painter, _outlines, {_format.outline.color});
    draw(painter, _letters, {_format.color});
    if (_format.underline) {
        drawUnderlines(painter);
    }
}

// An outline font gets its exact step once two renders in a row have the same scale. While the
// scale changes, the size can only grow, and starts from at least what the stage's own scale
// needs.
double TextField::chooseGlyphPixels(double pixelsPerUnit) {
    if (const auto size = _font->nativeSize()) {
        return *size;
    }
    if (std::exchange(_lastPixelsPerUnit, pixelsPerUnit) == pixelsPerUnit) {
        return glyphPixelsFor(_layout->fontSize * pixelsPerUnit);
    }
    // A text that is popping up or shrinking away keeps its glyphs instead of passing through every size.
    const double atRest = stage() ? stage()->contentScaleFactor() : 1;
    return std::max(_glyphPixels, glyphPixelsFor(_layout->fontSize * std::max(pixelsPerUnit, atRest)));
}

TextField::Glyphs TextField::placeGlyphs(GlyphSize size) const {
    const double fontSize = _layout->fontSize;
    Glyphs glyphs;
    const auto place = [&](const Glyph& glyph, Point origin, const TextLayout::InkBand& band) {
        if (!glyph.texture) {
            return;
        }
        const Rectangle& box = glyph.box;
        const Rectangle area{origin.x + box.x * fontSize, origin.y + box.y * fontSize, box.width * fontSize,
                             box.height * fontSize};
        const double shownTop = std::max(area.y, band.top);
        const double shownBottom = std::min(area.bottom(), band.bottom);
        // Also drops glyphs of no height, so the division below never meets a zero `area.height`.
        if (!(shownBottom > shownTop)) {
            return;
        }
        // What reaches out of the field is cut off, texture and all.
        const double texelsPerUnit = glyph.texture->height() / area.height;
        // The cut is vertical only. If a glyph 20 units high has a texture of 40 and loses 5 units
        // at the top, the part starts at 10 and is 30 high.
        const Rectangle part{0, (shownTop - area.y) * texelsPerUnit, glyph.texture->width(),
                             (shownBottom - shownTop) * texelsPerUnit};
        glyphs.push_back({glyph.texture, part, {area.x, shownTop, area.width, shownBottom - shownTop}, glyph.coloured});
    };
    if (const OutlineFont* shaper = _font->shaper(); shaper && !_layout->shapes.empty()) {
        glyphs.reserve(_layout->shapes.size());
        for (const TextLayout::Shape& shape : _layout->shapes) {
            // Each shape brings its own font file, since one text may mix several, and its own
            // band, which is tighter for marks in a pile.
            place(shaper->glyphAt(*shape.file, shape.glyph, size, *_pages), shape.origin, _layout->inkOf(shape));
        }
        return glyphs;
    }
    glyphs.reserve(_layout->letters.size());
    for (const auto& [character, origin] : _layout->letters) {
        place(_font->glyph(character, size, *_pages), origin, _layout->ink);
    }
    return glyphs;
}

void TextField::draw(Painter& painter, const Glyphs& glyphs, Paint paint, bool tintColoured) const {
    paint.smoothing = _font->nativeSize() ? Smoothing::trilinear : Smoothing::bilinear;
    Paint own = paint;
    // White leaves the glyph's own colours as they are, while the alpha and smoothing of `paint`
    // still apply.
    own.color = WHITE;
    for (const auto& [texture, part, area, coloured] : glyphs) {
        painter.drawPart(*texture, part, area, coloured && !tintColoured ? own : paint);
    }
}

void TextField::drawUnderlines(Painter& painter) const {
    const double fontSize = _layout->fontSize;
    // A line's origin lies on its baseline, so at font size 40 the bar begins 4 units below it and
    // is 2.8 thick. The width leaves out blanks where the line was wrapped.
    for (const auto& [origin, width] : _layout->lines) {
        painter.fill({origin.x, origin.y + fontSize * UNDERLINE_DROP, width, fontSize * UNDERLINE_THICKNESS},
                     {_format.color});
    }
}

} // namespace vavar
