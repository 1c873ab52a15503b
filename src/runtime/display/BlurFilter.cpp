/*
 * Blurs a layer in rounds, each a pass across and a pass down that takes the previous result as
 * its input.
 */
#include "runtime/display/BlurFilter.h"

namespace vavar {
namespace {

// Averages eight samples along a line of the length and direction in the first constant.
constexpr Shader LINE_BLUR{R"(
vec4 shade(vec2 uv) {
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 8; ++i) {
        sum += texture2D(uTexture, uv + uConstants[0].xy * (float(i) - 3.5) / 8.0);
    }
    return sum / 8.0;
})"};

constexpr int MAX_QUALITY = 3;

int roundsOf(const Blur& blur) {
    // A quality of 5 counts as 3, a negative one as 0, which leaves the picture unchanged.
    return std::clamp(blur.quality, 0, MAX_QUALITY);
}

} // namespace

double Blur::reach() const {
    // Each round spreads by half the box: 4 by 10 at quality 2 reaches 10.
    return std::max({x, y, 0.0}) / 2 * roundsOf(*this);
}

Layer Blur::apply(FilterCanvas& canvas) const {
    // The shader offsets texture coordinates, not units.
    const Point box = canvas.toTexture({x, y});
    Layer layer = canvas.source();
    for (int round = 0; round < roundsOf(*this); ++round) {
        layer = canvas.run({.shader = &LINE_BLUR, .input = layer, .constants = {{{box.x, 0}}}});
        layer = canvas.run({.shader = &LINE_BLUR, .input = layer, .constants = {{{0, box.y}}}});
    }
    return layer;
}

void BlurFilter::apply(FilterCanvas& canvas) const {
    canvas.present({.input = _blur.apply(canvas)});
}

} // namespace vavar
