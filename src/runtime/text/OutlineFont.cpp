#include "runtime/text/OutlineFont.h"

#include "runtime/text/GlyphPages.h"

namespace vavar {

namespace {

constexpr int BLANKS_PER_TAB = 4;

} // namespace

double OutlineFont::advance(char32_t character) const {
    if (character == U'\t') {
        return BLANKS_PER_TAB * advance(U' ');
    }
    const FontFile* file = fileWith(character);
    return file ? file->advance(character) : 0;
}

double OutlineFont::kerning(char32_t left, char32_t right) const {
    const FontFile* file = fileWith(left);
    return file && file == fileWith(right) ? file->kerning(left, right) : 0;
}

Glyph OutlineFont::glyph(char32_t character, GlyphSize size, GlyphPages& pages) const {
    const FontFile* file = fileWith(character);
    return file ? pages.glyph(*file, character, size) : Glyph{};
}

const FontFile* OutlineFont::fileWith(char32_t character) const {
    const auto found = std::ranges::find_if(_files, [&](const auto& file) { return file->has(character); });
    return character < U' ' || found == _files.end() ? nullptr : found->get();
}

} // namespace vavar
