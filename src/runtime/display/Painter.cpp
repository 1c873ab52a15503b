/*
 * Turns display objects into textured quads on a target, with detours through layers for masks and
 * filters. Between `begin` and `end`, `draw` works each object's matrix, alpha and blend mode into
 * the shared `_state`, and the object's `render` calls back into the painter. Plain quads pass
 * through `addQuad`, which drops those that cannot show and hands the rest to the batcher, while
 * `compose` draws finished layers with a shader. A `Detour` points the batcher at a borrowed page
 * and replaces the state, so the same drawing methods work there as on the real target.
 */
#include "runtime/display/Painter.h"

#include "runtime/display/Filter.h"
#include "runtime/display/Quad.h"

namespace vavar {
namespace {

constexpr Shader MASK_SHADER{R"(
vec4 shade(vec2 uv) {
    return texture2D(uTexture, uv) * texture2D(uSecondTexture, uv).a;
})"};

// However wide a filter claims to reach, its layers stay about the size of the screen.
constexpr double MAX_MARGIN = 128;

// Takes in every pixel that the area touches: 3.2 to 7.5 becomes 3 to 8. The whole-numbered size
// also lets `Detour` cast it to int without loss.
Rectangle snappedOutwards(const Rectangle& area) {
    return Rectangle::fromEdges(std::floor(area.x), std::floor(area.y), std::ceil(area.right()),
                                std::ceil(area.bottom()));
}

// Rounds the edges and not the size, so two areas that meet at 10.4 both end at 10, with neither a
// gap nor an overlap.
Rectangle snappedToNearest(const Rectangle& area) {
    return Rectangle::fromEdges(std::round(area.x), std::round(area.y), std::round(area.right()),
                                std::round(area.bottom()));
}

/// A quad on the target: its first corner and its two edges.
struct Parallelogram {
    Point corner;
    Point across;
    Point down;

    /// False as well for one whose coordinates are not numbers.
    [[nodiscard]] bool meets(const Rectangle& clip) const {
        // Compares the quad's upright box with the clip, by twice the distance of their centres
        // against the sum of their sizes. Boxes that merely touch do not meet: for a clip from 0
        // to 100 and a quad from 100 to 120, 2 * 60 is not below 20 + 100. A turned quad may pass
        // although only its box overlaps.
        const Point center = corner + (across + down) * 0.5;
        return 2 * std::abs(center.x - clip.center().x) < std::abs(across.x) + std::abs(down.x) + clip.width &&
               2 * std::abs(center.y - clip.center().y) < std::abs(across.y) + std::abs(down.y) + clip.height;
    }

    [[nodiscard]] bool isUnderHalfOf(const Rectangle& region) const {
        // Squared lengths avoid the roots, hence the 4 for a half. For a region 64 wide, an edge
        // of 30 counts, as 3600 is below 4096, but one of 32 does not. One short edge is enough.
        const auto squared = [](Point edge) { return edge.x * edge.x + edge.y * edge.y; };
        return 4 * squared(across) < region.width * region.width || 4 * squared(down) < region.height * region.height;
    }
};

QuadCorners cornersOf(const Parallelogram& shape, const TexturePage& page, const Rectangle& region, Pixel color) {
    const auto left = static_cast<float>(region.x / page.width());
    const auto right = static_cast<float>(region.right() / page.width());
    const auto top = static_cast<float>(region.y / page.height());
    const auto bottom = static_cast<float>(region.bottom() / page.height());
    const auto vertex = [color](Point at, float u, float v) {
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), u, v, color};
    };
    // The order is the one that `drawQuads` expects: top left, top right, bottom left, bottom
    // right.
    return {vertex(shape.corner, left, top), vertex(shape.corner + shape.across, right, top),
            vertex(shape.corner + shape.down, left, bottom),
            vertex(shape.corner + shape.across + shape.down, right, bottom)};
}

} // namespace

// Redirects drawing to a borrowed page whose origin stands for the area's top left corner. The
// area must be in pixels of the present target and have a whole-numbered size.
Painter::Detour::Detour(Painter& painter, const Rectangle& area)
    : _painter(painter),
      _scope(painter),
      _target(painter._batcher.target()),
      _layer(painter._layers.borrow(static_cast<int>(area.width), static_cast<int>(area.height))) {
    TexturePage& page = **_layer;
    painter._batcher.setTarget({&page, page.width(), page.height()});
    // A borrowed page may still hold the picture of an earlier loan.
    painter._batcher.clear({});
    // Only the matrix carries over. Alpha and blend mode start afresh, since they are applied once
    // to the finished layer in `compose`. The clip is the area's size because the page may be
    // larger.
    painter._state = {.matrix = painter._state.matrix.then(Matrix::translation(-area.x, -area.y)),
                      .clip = {0, 0, area.width, area.height}};
}

// Returns to the earlier target. The page stays on loan as long as someone holds a copy of the
// layer.
Painter::Detour::~Detour() {
    _painter._batcher.setTarget(_target);
}

Painter::Painter(GraphicsDevice& device)
    : _batcher(device), _white(make<TexturePage>(Bitmap(1, 1, Pixel::of(WHITE)), false)) {}

void Painter::begin(TexturePage* target, int width, int height, std::optional<Pixel> clearColor) {
    _batcher.setTarget({target, width, height});
    // Starts from a fresh state whose clip is the whole target. Without a clear colour the target
    // keeps what it shows.
    _state = {.clip = {0, 0, static_cast<double>(width), static_cast<double>(height)}};
    if (clearColor) {
        _batcher.clear(*clearColor);
    }
}

int Painter::end() {
    // The flush comes before the count, so that the last batch is part of it.
    _batcher.flush();
    _layers.age();
    return _batcher.takeDrawCalls();
}

Bitmap Painter::readTarget() {
    return _batcher.readTarget();
}

void Painter::clipTo(const Rectangle& area) {
    // The clip can only shrink, so nested clips add up. Under a turned matrix it is the upright
    // box around the area.
    _state.clip = _state.clip.intersection(snappedToNearest(_state.matrix.mapBounds(area)));
}

void Painter::draw(DisplayObject& object) {
    if (!object.hasVisibleArea()) {
        return;
    }
    // Drawing may run the object's own code, which may dispose it.
    const Ref<DisplayObject> keep(&object);
    const Scope scope(*this);
    // From here on `_state.matrix` maps the object's own units to target pixels, which the mask
    // and filter methods rely on.
    transform(object.transformationMatrix());
    fade(object.alpha());
    if (object.blendMode() != BlendMode::inherit) {
        _state.blendMode = object.blendMode();
    }

    if (object.mask()) {
        drawMasked(object);
    } else {
        drawFiltered(object);
    }
}

void Painter::drawMasked(DisplayObject& object) {
    const Ref<DisplayObject> mask = object.mask();
    // The mask is placed in the masked object's own coordinates.
    const Matrix maskMatrix = mask->transformationMatrix().then(_state.matrix);
    // An upright quad masks exactly like a clip rectangle, which needs no layers.
    if (as<Quad>(mask) && maskMatrix.isUpright()) {
        clipTo(mask->bounds());
        drawFiltered(object);
        return;
    }

    const double margin = object.filter() ? object.filter()->margin() : 0;
    // Only pixels that both the object, with its filter's reach, and the mask can touch are worth
    // a layer.
    const Rectangle area =
        pixelsCoveredBy(object, margin).intersection(snappedOutwards(mask->drawnBoundsUnder(maskMatrix)));
    if (area.isEmpty()) {
        return;
    }
    FilterPass pass{&MASK_SHADER};
    {
        const Detour detour(*this, area);
        drawFiltered(object);
        // This copy of the layer also keeps the pool from lending the same page to the second
        // detour. Both detours ask for the same size and so get pages of equal size, which lets
        // the shader use one `uv` for both.
        pass.input = detour.layer();
    }
    {
        // Only the mask's shape counts, not its own alpha or visibility.
        const Detour detour(*this, area);
        transform(mask->transformationMatrix());
        mask->render(*this);
        pass.secondInput = detour.layer();
    }
    compose(pass, area);
}

void Painter::drawFiltered(DisplayObject& object) {
    if (!object.filter()) {
        object.render(*this);
        return;
    }

    // Held here because rendering may run the object's own code, which could replace the filter.
    const Ref<Filter> filter = object.filter();
    const Rectangle area = pixelsCoveredBy(object, filter->margin());
    if (area.isEmpty()) {
        return;
    }
    Layer source;
    {
        const Detour detour(*this, area);
        object.render(*this);
        source = detour.layer();
    }
    // The detour has ended, so these bounds are again in pixels of the real target, as the area
    // is.
    FilterCanvas canvas(*this, source, area, object.boundsUnder(_state.matrix));
    filter->apply(canvas);
}

Rectangle Painter::pixelsCoveredBy(const DisplayObject& object, double margin) const {
    const Rectangle drawn = object.drawnBoundsUnder(_state.matrix);
    // Checked before inflating, which would give an empty rectangle a size.
    if (drawn.isEmpty()) {
        return {};
    }
    // The clip grows by the reach as well, since an object just outside it may still glow into it.
    // A margin of 10 at 2 pixels per unit is a reach of 20, so a clip from 0 to 800 admits pixels
    // from -20 to 820.
    const double reach = std::min(margin * pixelsPerUnit(), MAX_MARGIN);
    return snappedOutwards(drawn.inflated(reach, reach).intersection(_state.clip.inflated(reach, reach)));
}

void Painter::compose(const FilterPass& pass, const Rectangle& area) {
    const DrawState state{.page = *pass.input,
                          .secondPage = pass.secondInput ? pass.secondInput->get() : nullptr,
                          .blendMode = _state.blendMode,
                          .clip = _state.clip,
                          .shader = pass.shader,
                          .constants = pass.constants};
    // The area is in target pixels already, so the state's matrix is not applied. The quad reads
    // the same size from the page's top left corner, one texel to a pixel.
    const Parallelogram shape{area.topLeft(), {area.width, 0}, {0, area.height}};
    _batcher.drawAlone(cornersOf(shape, *state.page, {0, 0, area.width, area.height}, Pixel::of(WHITE, _state.alpha)),
                       state);
}

void Painter::drawTexture(const Texture& texture, const Matrix& matrix, const Paint& paint) {
    addQuad(texture.page(), texture.region(), texture.content(), matrix.then(_state.matrix), paint);
}

void Painter::drawStretched(const Texture& texture, const Rectangle& destination, const Paint& paint) {
    drawPart(texture, {0, 0, texture.width(), texture.height()}, destination, paint);
}

void Painter::drawPart(const Texture& texture, const Rectangle& part, const Rectangle& destination,
                       const Paint& paint) {
    // A texture may store only its content and not its empty border, so just the stored share of
    // the part is drawn. The early return also comes before the divisions by the part's size.
    const Rectangle stored = part.intersection(texture.content());
    if (stored.isEmpty()) {
        return;
    }
    const double scale = texture.scale();
    const Point onPage = texture.region().topLeft() + (stored.topLeft() - texture.content().topLeft()) * scale;
    const double stretchX = destination.width / part.width;
    const double stretchY = destination.height / part.height;
    // Shifts and shrinks the destination to match. For a part from 0 to 100 drawn 200 wide, with
    // content from 10 to 60, the stretch is 2 and the quad starts 20 in and is 100 wide.
    const Rectangle area{destination.x + (stored.x - part.x) * stretchX, destination.y + (stored.y - part.y) * stretchY,
                         stored.width * stretchX, stored.height * stretchY};
    addQuad(texture.page(), {onPage.x, onPage.y, stored.width * scale, stored.height * scale}, area, _state.matrix,
            paint);
}

void Painter::fill(const Rectangle& area, const Paint& paint) {
    // The page is a single white pixel, so the paint's colour comes out unchanged.
    addQuad(*_white, {0, 0, 1, 1}, area, _state.matrix, {paint.color, paint.alpha, paint.blendMode, Smoothing::none});
}

void Painter::addQuad(TexturePage& page, const Rectangle& region, const Rectangle& area, const Matrix& matrix,
                      const Paint& paint) {
    const double alpha = paint.alpha * _state.alpha;
    // The edges leave out the translation, which the mapped corner already contains.
    const Parallelogram shape{matrix.map(area.topLeft()), Point{matrix.a, matrix.b} * area.width,
                              Point{matrix.c, matrix.d} * area.height};
    // `!(alpha > 0)` also drops an alpha that is not a number. Sizes are compared with 0 only, so
    // negative ones, which mirror the quad, are still drawn.
    if (!(alpha > 0) || area.width == 0 || area.height == 0 || _state.clip.isEmpty() || !shape.meets(_state.clip)) {
        return;
    }

    Pixel color = Pixel::of(paint.color, alpha);
    BlendMode blendMode = paint.blendMode == BlendMode::inherit ? _state.blendMode : paint.blendMode;
    if (blendMode == BlendMode::add) {
        // With premultiplied colours, light that hides nothing is added by normal blending.
        color.a = 0;
        blendMode = BlendMode::normal;
    } else if (blendMode == BlendMode::normal && color.a == 255 && page.isOpaque()) {
        // Nothing beneath an opaque quad can show through, so replacing it gives the same picture
        // without blending.
        blendMode = BlendMode::none;
    }
    const bool useMipmaps = page.wantsMipmaps() &&
                            shape.isUnderHalfOf({0, 0, region.width / page.divisor(), region.height / page.divisor()});
    _batcher.add(cornersOf(shape, page, region, color), page, blendMode, paint.smoothing, _state.clip, useMipmaps);
}

} // namespace vavar
