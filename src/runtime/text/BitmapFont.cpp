/*
 * Reads a bitmap font description into maps of characters and kerning pairs, and answers lookups
 * from them. Measures are divided by the font's pixel size, so they are fractions of it whatever
 * the texture's scale.
 */
#include "runtime/text/BitmapFont.h"

#include "runtime/base/Numbers.h"
#include "runtime/io/Xml.h"

namespace vavar {

namespace {

char32_t characterIn(const Xml& entry, const char* attribute) {
    return static_cast<char32_t>(toInt32(entry.number(attribute)));
}

} // namespace

Result<Ref<BitmapFont>> BitmapFont::read(const Xml& description, const Texture& texture) {
    const double pixels = description.child("info").number("size");
    const double scale = description.number("scale", texture.scale());
    if (pixels <= 0 || scale <= 0) {
        return Failure{"a bitmap font needs a size"};
    }
    auto font = make<BitmapFont>();
    font->_name = description.child("info").attribute("face");
    // A font painted at 32 pixels on a texture of scale 2 has a native size of 16 units.
    font->_size = pixels / scale;
    // Must be set before the characters are read, because readCharacter subtracts it.
    font->_ascent = description.child("common").number("base", pixels) / pixels;
    font->_lineHeight = description.child("common").number("lineHeight", pixels) / pixels;
    for (const Xml& entry : description.child("chars").children("char")) {
        font->readCharacter(entry, texture, pixels);
    }
    for (const Xml& pair : description.child("kernings").children("kerning")) {
        font->_kernings[{characterIn(pair, "first"), characterIn(pair, "second")}] = pair.number("amount") / pixels;
    }
    return font;
}

void BitmapFont::readCharacter(const Xml& entry, const Texture& texture, double fontPixels) {
    Character& character = _characters[characterIn(entry, "id")];
    character.advance = entry.number("xadvance") / fontPixels;
    const Rectangle region{entry.number("x"), entry.number("y"), entry.number("width"), entry.number("height")};
    // A character without a picture, such as a space, still keeps its advance.
    if (!region.isEmpty()) {
        // Offsets count down from the top of the line, but boxes from the baseline. At 32 pixels
        // with an ascent of 0.75, a yoffset of 8 gives 0.25 - 0.75 = -0.5, half the font size
        // above the baseline.
        character.glyph = {texture.subTexture(region),
                           {entry.number("xoffset") / fontPixels, entry.number("yoffset") / fontPixels - _ascent,
                            region.width / fontPixels, region.height / fontPixels}};
    }
}

double BitmapFont::advance(char32_t character) const {
    const auto found = _characters.find(character);
    return found == _characters.end() ? 0 : found->second.advance;
}

double BitmapFont::kerning(char32_t left, char32_t right) const {
    const auto found = _kernings.find({left, right});
    return found == _kernings.end() ? 0 : found->second;
}

Glyph BitmapFont::glyph(char32_t character, GlyphSize size, GlyphPages& /*pages*/) const {
    const auto found = _characters.find(character);
    // An outline cannot be had from a painted picture, so that request gets a blank, as an unknown
    // character does.
    return found == _characters.end() || size.outline > 0 ? Glyph{} : found->second.glyph;
}

} // namespace vavar
