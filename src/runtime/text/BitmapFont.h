#pragma once

#include "runtime/text/Font.h"

#include <map>

namespace vavar {

class Xml;

/// A font whose glyphs were painted beforehand on one texture. Characters that it lacks are left out.
class BitmapFont final : public Font {
public:
    /// Reads a `<font>` description, in pixels of the texture.
    static Result<Ref<BitmapFont>> read(const Xml& description, const Texture& texture);

    /// The face that the description names.
    [[nodiscard]] const std::string& name() const { return _name; }

    [[nodiscard]] double ascent() const override { return _ascent; }
    [[nodiscard]] double lineHeight() const override { return _lineHeight; }
    [[nodiscard]] double advance(char32_t character) const override;
    [[nodiscard]] double kerning(char32_t left, char32_t right) const override;

    [[nodiscard]] std::optional<double> nativeSize() const override { return _size; }
    [[nodiscard]] Glyph glyph(char32_t character, GlyphSize size, GlyphPages& pages) const override;

private:
    struct Character {
        Glyph glyph;
        double advance = 0;
    };

    void readCharacter(const Xml& entry, const Texture& texture, double fontPixels);

    std::string _name;
    double _size = 1;
    double _ascent = 0;
    double _lineHeight = 0;
    std::map<char32_t, Character> _characters;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

} // namespace vavar
