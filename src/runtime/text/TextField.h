#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/GlyphPages.h"
#include "runtime/text/TextLayout.h"

namespace vavar {

/// Shows a text in a box. It is laid out when it is next drawn or measured, and its glyphs follow
/// the pixels that it covers, so it is sharp at any scale and screen density.
/// Setting the width or height sets the box; reading them includes the scale.
class TextField : public DisplayObject {
public:
    /// A field that grows with its text until it is given a width or a height.
    explicit TextField(std::string text = {}, TextFormat format = {});
    TextField(double width, double height, std::string text = {}, TextFormat format = {});

    [[nodiscard]] const std::string& text() const { return _text; }
    void setText(std::string_view text);
    /// What it shows: the text, or where its format lets it be cut short and it has been, that.
    [[nodiscard]] std::string shownText() const;

    [[nodiscard]] const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    /// Multiplies the colours of a bitmap font.
    [[nodiscard]] Color color() const { return _format.color; }
    void setColor(Color color) { _format.color = color; }

    [[nodiscard]] const TextBox& box() const { return _box; }
    void setBox(const TextBox& box);
    void setWidth(double width) override { setBox({width, _box.height, _box.pointsPerUnit}); }
    void setHeight(double height) override { setBox({_box.width, height, _box.pointsPerUnit}); }

    /// Lays the text out again although nothing has changed.
    void invalidate() { _layout.reset(); }
    [[nodiscard]] const TextLayout& layout() const;
    /// The part of the box that the text takes.
    [[nodiscard]] Rectangle textBounds() const { return layout().textBounds; }

    void describe(Description& description) const override;
    [[nodiscard]] Rectangle localBounds() const override;
    [[nodiscard]] Rectangle drawnBoundsUnder(const Matrix& matrix) const override;
    void render(Painter& painter) override;

private:
    struct PlacedGlyph {
        Ref<Texture> texture;
        /// What of the texture is drawn, in its units: less than all where the glyph is cut off.
        Rectangle part;
        Rectangle area;
        bool coloured = false;
    };

    using Glyphs = std::vector<PlacedGlyph>;

    [[nodiscard]] double chooseGlyphPixels(double pixelsPerUnit);
    [[nodiscard]] Glyphs placeGlyphs(GlyphSize size) const;
    /// Coloured glyphs keep their colours unless `tintColoured`, as in a shadow.
    void draw(Painter& painter, const Glyphs& glyphs, Paint paint, bool tintColoured = false) const;
    void drawUnderlines(Painter& painter) const;

    std::string _text;
    TextFormat _format;
    TextBox _box;

    mutable Ref<Font> _font;
    mutable std::optional<TextLayout> _layout;
    /// The font size in pixels of the glyphs below; 0 when they are out of date.
    mutable double _glyphPixels = 0;
    double _lastPixelsPerUnit = 0;
    Ref<GlyphPages> _pages = GlyphPages::shared();
    Glyphs _letters;
    Glyphs _outlines;
};

} // namespace vavar
