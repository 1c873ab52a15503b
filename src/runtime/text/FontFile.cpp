/*
 * Opens a font from memory with FreeType and HarfBuzz, measures and shapes text in fractions of
 * the font size, and draws single glyphs as alpha coverage or colours. Outline fonts are
 * rasterised at the wanted size; coloured bitmap fonts are resampled from the largest pictures
 * they hold. Text becomes glyph indices in shape, which drawGlyph and inkReach take, while draw
 * looks up the index of one character itself. Even const methods write to the shared face, shaping
 * buffer and caches, so one FontFile must serve one thread at a time.
 */
#include "runtime/text/FontFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <unordered_map>

namespace vavar {

namespace {

/// FreeType counts in sixty-fourths of a pixel.
FT_F26Dot6 toFixed(double pixels) {
    // Rounds to the nearest step, so 10.7 pixels, or 684.8 steps, become 685.
    return std::lround(pixels * 64);
}

/// Ligatures are left to the scripts that require them, so that a text looks as it did before it was shaped.
constexpr std::array<hb_feature_t, 1> NO_LIGATURES{
    {{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}}};

// Copies FreeType's bitmap into tightly packed rows. FreeType counts the top upwards from the
// baseline and the coverage counts downwards, hence the sign: a glyph whose top is 12 pixels up
// starts at -12.
GlyphCoverage coverageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphCoverage coverage{glyph.left, -glyph.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int row = 0; row < coverage.height; ++row) {
        // A row in memory may be longer than its visible pixels, so its start comes from the pitch
        // and not from the width.
        const unsigned char* start = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        coverage.alpha.insert(coverage.alpha.end(), start, start + coverage.width);
    }
    return coverage;
}

/// For each pixel of a side `scale` times as long, the pixels of the original that it covers, with their shares.
struct Span {
    // The source pixel that weights[0] belongs to; the other weights follow in order.
    int first = 0;
    std::vector<double> weights;
};

// Works on one axis, so a picture needs one list for its columns and one for its rows. At scale
// 0.5, 3 source pixels make 2 results: the first takes pixels 0 and 1 at 0.5 each, the second
// takes pixel 2 at full weight.
std::vector<Span> spansOf(int from, int to, double scale) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    for (int pixel = 0; pixel < to; ++pixel) {
        const double start = pixel / scale;
        // Without this cap the last result could reach beyond the picture: in the example above it
        // would ask for source pixel 3.
        const double end = std::min((pixel + 1) / scale, static_cast<double>(from));
        Span& span = spans[static_cast<std::size_t>(pixel)];
        span.first = static_cast<int>(start);
        double total = 0;
        for (int source = span.first; source < end; ++source) {
            const double share = std::min(end, source + 1.0) - std::max(start, static_cast<double>(source));
            span.weights.push_back(share);
            total += share;
        }
        for (double& weight : span.weights) {
            // Makes the shares add up to 1, so that a pixel at the edge, which covers less of the
            // source, is not dimmer than the rest.
            weight /= total > 0 ? total : 1;
        }
    }
    return spans;
}

/// A coloured picture of blue, green, red and alpha, averaged down (or stretched) to `scale` times its size.
GlyphCoverage scaledColours(const FT_GlyphSlotRec& slot, double scale) {
    const FT_Bitmap& bitmap = slot.bitmap;
    const int fromWidth = static_cast<int>(bitmap.width);
    const int fromHeight = static_cast<int>(bitmap.rows);
    // The corner is rounded down and the size up, and a side has at least 1 pixel: 5 source pixels
    // at scale 0.3 give 1.5, so 2.
    GlyphCoverage coverage{static_cast<int>(std::floor(slot.bitmap_left * scale)),
                           static_cast<int>(std::floor(-slot.bitmap_top * scale)),
                           std::max(1, static_cast<int>(std::ceil(fromWidth * scale))),
                           std::max(1, static_cast<int>(std::ceil(fromHeight * scale)))};
    const std::vector<Span> columns = spansOf(fromWidth, coverage.width, scale);
    const std::vector<Span> rows = spansOf(fromHeight, coverage.height, scale);
    coverage.colours.reserve(static_cast<std::size_t>(coverage.width * coverage.height) * 4);
    coverage.alpha.reserve(static_cast<std::size_t>(coverage.width * coverage.height));
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            // FreeType's colours are premultiplied by alpha, so the four channels can be averaged
            // alike without fully transparent pixels tinting the edges.
            std::array<double, 4> sum{};
            for (std::size_t y = 0; y < row.weights.size(); ++y) {
                const unsigned char* line =
                    bitmap.buffer + static_cast<std::ptrdiff_t>(row.first + static_cast<int>(y)) * bitmap.pitch;
                for (std::size_t x = 0; x < column.weights.size(); ++x) {
                    const unsigned char* pixel =
                        line + static_cast<std::ptrdiff_t>(column.first + static_cast<int>(x)) * 4;
                    const double weight = row.weights[y] * column.weights[x];
                    for (std::size_t channel = 0; channel < 4; ++channel) {
                        sum[channel] += pixel[channel] * weight;
                    }
                }
            }
            const auto byte = [&](std::size_t channel) {
                return static_cast<std::uint8_t>(std::clamp(std::lround(sum[channel]), 0L, 255L));
            };
            // Reorders blue, green, red, alpha to red, green, blue, alpha. Alpha is also stored on
            // its own, because grown reads only that.
            coverage.colours.insert(coverage.colours.end(), {byte(2), byte(1), byte(0), byte(3)});
            coverage.alpha.push_back(byte(3));
        }
    }
    return coverage;
}

/// The coverage grown by `radius` pixels on every side, as a pen of that radius would draw around it.
GlyphCoverage grown(const GlyphCoverage& shape, double radius) {
    // Rounded up so that a fractional radius has room: 1.5 adds 2 pixels on each side.
    const int reach = static_cast<int>(std::ceil(radius));
    // Only alpha is filled in from here on, so the outline of a coloured glyph is a plain shape
    // without colours.
    GlyphCoverage coverage{shape.left - reach, shape.top - reach, shape.width + 2 * reach, shape.height + 2 * reach};
    coverage.alpha.assign(static_cast<std::size_t>(coverage.width * coverage.height), 0);
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const std::uint8_t alpha = shape.alpha[static_cast<std::size_t>(y * shape.width + x)];
            if (alpha == 0) {
                continue;
            }
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // The pen's rim is soft over its last pixel.
                    const double rim = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
                    // Adding the reach moves a position of the shape into the larger picture and
                    // keeps it from going negative. For radius 2, a pixel 2 away gets half the
                    // alpha, and one at (2, 1), about 2.24 away, gets roughly 0.26 of it.
                    std::uint8_t& target =
                        coverage.alpha[static_cast<std::size_t>((y + dy + reach) * coverage.width + x + dx + reach)];
                    // The strongest stamp wins; adding them up would harden the soft rim wherever
                    // neighbouring stamps overlap.
                    target = std::max(target, static_cast<std::uint8_t>(alpha * rim));
                }
            }
        }
    }
    return coverage;
}

} // namespace

struct FontFile::Handles {
    // Also runs for a half-opened font, when open returns early. The stroker must go before the
    // library it came from, and FT_Done_FreeType frees the face as well. The bytes are a member,
    // so they outlive this body and all that reads them.
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    void openShaper() {
        // The blob points into the bytes instead of copying them, so they must neither change nor
        // move while the shaper lives.
        hb_blob_t* blob = hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY,
                                         nullptr, nullptr);
        hb_face_t* tables = hb_face_create(blob, 0);
        shaper = hb_font_create(tables);
        // FreeType knows no em of a font of pictures, and no height of its lines.
        if (FT_IS_SCALABLE(face)) {
            unitsPerEm = face->units_per_EM;
            ascender = face->ascender;
            descender = face->descender;
        } else {
            unitsPerEm = hb_face_get_upem(tables);
            hb_font_extents_t extents{};
            hb_font_get_h_extents(shaper, &extents);
            ascender = extents.ascender;
            descender = extents.descender;
        }
        buffer = hb_buffer_create();
        // Gives up only the local references: the font holds on to the face, and the face to the
        // blob.
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
    }

    // 512 units of 2048 to the em are 0.25 of the font size, or 0.3 at a scale of 1.2.
    [[nodiscard]] double toEm(double fontUnits) const { return fontUnits * scale / unitsPerEm; }

    /// The width of the characters side by side, kerned but with no ligatures.
    double shapedWidth(std::u32string_view characters) {
        const std::vector<std::uint32_t> codes(characters.begin(), characters.end());
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_codepoints(buffer, codes.data(), static_cast<int>(codes.size()), 0, -1);
        // Set before the guess, which fills in only what is unset, so that characters of a
        // right-to-left script are also measured in the order given.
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
        // A single lookup finds or inserts. A new width is measured from the key in the map, since
        // the argument has been moved from by then.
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
    /// The pixels to an em of the pictures that a coloured font is drawn from; 0 for an outline font.
    double strikePixels = 0;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
    double unitsPerEm = 1;
    double scale = 1;
    double emboldening = 0;
    double ascender = 0;
    double descender = 0;
    std::unordered_map<std::u32string, double> widths;
    std::unordered_map<std::uint32_t, std::pair<double, double>> reaches;
};

Result<std::shared_ptr<FontFile>> FontFile::open(std::string bytes) {
    auto handles = std::make_unique<Handles>();
    // Moved in before the address is taken, since moving a short string can change where its
    // characters lie. FreeType reads this memory for as long as the face lives.
    handles->bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(handles->bytes.data());
    const auto size = static_cast<FT_Long>(handles->bytes.size());
    // FreeType returns 0 for success, and the chain stops at the first failure, so the stroker and
    // the face are tried only with a working library.
    if (FT_Init_FreeType(&handles->library) || FT_Stroker_New(handles->library, &handles->stroker) ||
        FT_New_Memory_Face(handles->library, data, size, 0, &handles->face)) {
        return Failure{"not an outline font"};
    }
    FT_Face face = handles->face;
    if (!FT_IS_SCALABLE(face)) {
        // A font without outlines is accepted only if it has coloured pictures in at least one
        // fixed size.
        if (!FT_HAS_COLOR(face) || face->num_fixed_sizes <= 0) {
            return Failure{"not an outline font"};
        }
        const std::span sizes(face->available_sizes, static_cast<std::size_t>(face->num_fixed_sizes));
        // The largest pictures are chosen so that drawing shrinks them, and does not stretch them,
        // wherever it can.
        const auto largest = std::ranges::max_element(sizes, {}, &FT_Bitmap_Size::y_ppem);
        if (FT_Select_Size(face, static_cast<FT_Int>(largest - sizes.begin())) || largest->y_ppem <= 0) {
            return Failure{"a font of pictures without a size"};
        }
        // Sixty-fourths again: 6400 stands for 100 pixels. A value above 0 is what isColoured goes
        // by.
        handles->strikePixels = largest->y_ppem / 64.0;
    }
    handles->openShaper();
    return std::shared_ptr<FontFile>(new FontFile(std::move(handles)));
}

FontFile::FontFile(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

FontFile::~FontFile() = default;

bool FontFile::has(char32_t character) const {
    // FreeType gives index 0 to a character that the font does not map.
    return FT_Get_Char_Index(_handles->face, character) != 0;
}

void FontFile::adjust(double scale, double emboldening) {
    _handles->scale = scale > 0 ? scale : 1;
    _handles->emboldening = emboldening;
    // The cached widths contain the old scale, so they have to be measured anew.
    _handles->widths.clear();
}

bool FontFile::isColoured() const {
    return _handles->strikePixels > 0;
}

double FontFile::ascent() const {
    return _handles->toEm(_handles->ascender);
}

double FontFile::lineHeight() const {
    return _handles->toEm(_handles->ascender - _handles->descender);
}

double FontFile::advance(char32_t character) const {
    return _handles->cachedWidth({character});
}

double FontFile::kerning(char32_t left, char32_t right) const {
    // What the pair gains or loses against its parts: 1.15 together, with advances of 0.65 and
    // 0.6, is a kerning of -0.1.
    return _handles->cachedWidth({left, right}) - advance(left) - advance(right);
}

std::pair<double, double> FontFile::inkReach(std::uint32_t index) const {
    Handles& handles = *_handles;
    const auto [entry, isNew] = handles.reaches.try_emplace(index);
    if (!isNew) {
        return entry->second;
    }
    // Unscaled metrics are in font units, as toEm expects. Pictures, and glyphs that fail to load,
    // are taken to fill the whole line.
    if (isColoured() || FT_Load_Glyph(handles.face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING)) {
        entry->second = {ascent(), lineHeight() - ascent()};
    } else {
        const FT_Glyph_Metrics& metrics = handles.face->glyph->metrics;
        const double grown = handles.emboldening / 2;
        // The first number is the ink above the baseline, the second the ink below. A height of
        // 900 with a bearing of 700, at 1000 units to the em and scale 1, gives 0.7 and 0.2 before
        // the emboldening.
        entry->second = {handles.toEm(static_cast<double>(metrics.horiBearingY)) + grown,
                         handles.toEm(static_cast<double>(metrics.height - metrics.horiBearingY)) + grown};
    }
    return entry->second;
}

std::vector<ShapedGlyph> FontFile::shape(std::u32string_view text, std::size_t begin, std::size_t end,
                                         bool rightToLeft) const {
    hb_buffer_t* buffer = _handles->buffer;
    hb_buffer_clear_contents(buffer);
    // The whole text goes in, with the run marked by offset and length, so that letters at its
    // ends can still join according to their neighbours. The clusters therefore index the whole
    // text and not the run.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->shaper, buffer, NO_LIGATURES.data(), NO_LIGATURES.size());
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& position = positions[index];
        // HarfBuzz returns glyphs from left to right as they are seen, so in a right-to-left run
        // the clusters descend.
        glyphs.push_back({infos[index].codepoint, infos[index].cluster, _handles->toEm(position.x_advance),
                          _handles->toEm(position.x_offset), _handles->toEm(position.y_offset)});
    }
    return glyphs;
}

GlyphCoverage FontFile::draw(char32_t character, double size, double outline) const {
    return drawGlyph(FT_Get_Char_Index(_handles->face, character), size, outline);
}

GlyphCoverage FontFile::drawGlyph(std::uint32_t index, double size, double outline) const {
    FT_Face face = _handles->face;
    size *= _handles->scale;
    if (isColoured()) {
        if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
            return {};
        }
        // A size of 32 pixels from pictures of 128 to the em is a scale of 0.25.
        GlyphCoverage coverage = scaledColours(*face->glyph, size / _handles->strikePixels);
        return outline > 0 ? grown(coverage, outline) : coverage;
    }
    FT_Glyph glyph = nullptr;
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, at which a
    // point is a pixel.
    if (FT_Set_Char_Size(face, 0, toFixed(size), 0, 0) ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    if (_handles->emboldening > 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Half on each side; the glyph keeps its place on the baseline.
        const FT_Pos strength = toFixed(size * _handles->emboldening);
        FT_Outline_Embolden(&face->glyph->outline, strength);
        FT_Outline_Translate(&face->glyph->outline, -strength / 2, -strength / 2);
    }
    // Takes a copy out of the face's slot, which the next load overwrites. From here on the copy
    // must be released with FT_Done_Glyph.
    if (FT_Get_Glyph(face->glyph, &glyph)) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(_handles->stroker, toFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only, so the result is the solid glyph grown by the outline and
        // not a ring. The glyph passed in is replaced and its old shape freed.
        FT_Glyph_StrokeBorder(&glyph, _handles->stroker, false, true);
    }
    GlyphCoverage coverage;
    // On success the bitmap takes the place of the outline, which is freed; on failure the glyph
    // stays as it was. Either way one release below is enough.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        coverage = coverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return coverage;
}

} // namespace vavar
