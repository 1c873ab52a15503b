/*
 * Runs a filter's shader passes over an object already drawn into a layer. Each `run` draws into
 * another layer of the same area with a fresh painter state, so the object's alpha and blend mode
 * take effect only in `present`.
 */
#include "runtime/display/Filter.h"

#include "runtime/display/Painter.h"

namespace vavar {

FilterCanvas::FilterCanvas(Painter& painter, Layer source, const Rectangle& area, const Rectangle& objectBounds)
    : _painter(painter), _source(std::move(source)), _area(area), _objectBounds(objectBounds) {}

Rectangle FilterCanvas::objectBounds() const {
    return Matrix::translation(-_area.x, -_area.y).then(pixelsToTexture()).mapBounds(_objectBounds);
}

Point FilterCanvas::toTexture(Point distance) const {
    return pixelsToTexture().map(distance * _painter.pixelsPerUnit());
}

Matrix FilterCanvas::pixelsToTexture() const {
    // Layer pages are rounded up in size, so the divisor is the page's and not the area's: an area
    // 100 wide on a page 128 wide ends at 100 / 128.
    const TexturePage& page = **_source;
    return Matrix::scaling(1.0 / page.width(), 1.0 / page.height());
}

Layer FilterCanvas::run(const FilterPass& pass) {
    const Painter::Detour detour(_painter, _area);
    _painter.compose(pass, {0, 0, _area.width, _area.height});
    return detour.layer();
}

void FilterCanvas::present(const FilterPass& pass) {
    _painter.compose(pass, _area);
}

void FragmentFilter::apply(FilterCanvas& canvas) const {
    canvas.present({.shader = &shader(), .input = canvas.source(), .constants = constants(canvas)});
}

} // namespace vavar
