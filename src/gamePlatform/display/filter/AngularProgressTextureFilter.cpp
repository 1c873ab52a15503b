#include "gamePlatform/display/filter/AngularProgressTextureFilter.h"

namespace vavar {

namespace {

// With t = x / (r + y), the tangent of half the angle, the share of the turn is
// 1/2 + t / (2 + |t|) / 2. Multiplied out, the divisor vanishes only straight above the centre,
// and those pixels count as the end of the turn.
constexpr Shader SHADER{R"(
vec4 shade(vec2 uv) {
    vec2 place = (uv - uConstants[0].xy) / uConstants[0].zw * 2.0 - 1.0;
    float progress = uConstants[1].x;
    float divisor = 2.0 * max(length(place) + place.y, 0.0) + abs(place.x);
    float turn = divisor > 0.00001 ? min(0.5 + 0.5 * place.x / divisor, 1.0) : 1.0;
    return progress > 0.0 && progress >= turn ? texture2D(uTexture, uv) : vec4(0.0);
})"};

} // namespace

const Shader& AngularProgressTextureFilter::shader() const {
    return SHADER;
}

ShaderConstants AngularProgressTextureFilter::constants(const FilterCanvas& canvas) const {
    const Rectangle bounds = canvas.objectBounds();
    return {{{bounds.x, bounds.y, bounds.width, bounds.height}, {_progress}}};
}

} // namespace vavar
