#include "runtime/text/FontFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <array>
#include <cmath>
#include <unordered_map>

namespace vavar {

namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_F26Dot6 toFixed(double pixels) {
    return std::lround(pixels * 64);
}

GlyphCoverage coverageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphCoverage coverage{glyph.left, -glyph.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int row = 0; row < coverage.height; ++row) {
        const unsigned char* start = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        coverage.alpha.insert(coverage.alpha.end(), start, start + coverage.width);
    }
    return coverage;
}

} // namespace

struct FontFile::Handles {
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    void openShaper() {
        hb_blob_t* blob = hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY,
                                         nullptr, nullptr);
        hb_face_t* tables = hb_face_create(blob, 0);
        shaper = hb_font_create(tables);
        buffer = hb_buffer_create();
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
    }

    [[nodiscard]] double toEm(double fontUnits) const { return fontUnits / face->units_per_EM; }

    /// The width of the characters side by side, kerned but with no ligatures.
    double shapedWidth(std::u32string_view characters) {
        static constexpr std::array<hb_feature_t, 1> NO_LIGATURES{
            {{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}}};
        const std::vector<std::uint32_t> codes(characters.begin(), characters.end());
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_codepoints(buffer, codes.data(), static_cast<int>(codes.size()), 0, -1);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(shaper, buffer, NO_LIGATURES.data(), NO_LIGATURES.size());
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        double width = 0;
        for (unsigned index = 0; index < count; ++index) {
            width += positions[index].x_advance;
        }
        return toEm(width);
    }

    double cachedWidth(std::u32string characters) {
        const auto [entry, isNew] = widths.try_emplace(std::move(characters));
        if (isNew) {
            entry->second = shapedWidth(entry->first);
        }
        return entry->second;
    }

    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
    std::unordered_map<std::u32string, double> widths;
};

Result<std::shared_ptr<FontFile>> FontFile::open(std::string bytes) {
    auto handles = std::make_unique<Handles>();
    handles->bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(handles->bytes.data());
    const auto size = static_cast<FT_Long>(handles->bytes.size());
    if (FT_Init_FreeType(&handles->library) || FT_Stroker_New(handles->library, &handles->stroker) ||
        FT_New_Memory_Face(handles->library, data, size, 0, &handles->face) || !FT_IS_SCALABLE(handles->face)) {
        return Failure{"not an outline font"};
    }
    handles->openShaper();
    return std::shared_ptr<FontFile>(new FontFile(std::move(handles)));
}

FontFile::FontFile(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

FontFile::~FontFile() = default;

bool FontFile::has(char32_t character) const {
    return FT_Get_Char_Index(_handles->face, character) != 0;
}

double FontFile::ascent() const {
    return _handles->toEm(_handles->face->ascender);
}

double FontFile::lineHeight() const {
    return _handles->toEm(_handles->face->ascender - _handles->face->descender);
}

double FontFile::advance(char32_t character) const {
    return _handles->cachedWidth({character});
}

double FontFile::kerning(char32_t left, char32_t right) const {
    return _handles->cachedWidth({left, right}) - advance(left) - advance(right);
}

GlyphCoverage FontFile::draw(char32_t character, double size, double outline) const {
    FT_Face face = _handles->face;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face, 0, toFixed(size), 0, 0) ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(_handles->stroker, toFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, _handles->stroker, false, true);
    }
    GlyphCoverage coverage;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        coverage = coverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return coverage;
}

} // namespace vavar
