/*
 * Blurs the object's layer, then lets one shader tint the blurred alpha and combine it with the
 * object. `margin` has to cover what `apply` draws, so both rely on the same blur and the same
 * `offset`, which the drop shadow overrides.
 */
#include "runtime/display/GlowFilter.h"

#include "runtime/display/Matrix.h"

#include <numbers>

namespace vavar {
namespace {

// The first texture is the object and the second its blurred copy.
constexpr Shader SHADER{R"(
vec4 shade(vec2 uv) {
    vec4 color = uConstants[0];
    vec2 offset = uConstants[1].xy;
    float strength = uConstants[1].z;
    float inner = uConstants[2].x;
    float showsObject = uConstants[2].y;
    float objectHidesGlow = uConstants[2].z;

    vec4 object = texture2D(uTexture, uv);
    float blurred = texture2D(uSecondTexture, uv - offset).a;
    vec4 glow = color * clamp(mix(blurred, 1.0 - blurred, inner) * strength, 0.0, 1.0);
    vec4 outside = object * showsObject + glow * (1.0 - object.a * objectHidesGlow);
    vec4 inside = glow * object.a + object * showsObject * (1.0 - glow.a);
    return mix(outside, inside, inner);
})"};

double flag(bool value) {
    return value ? 1 : 0;
}

} // namespace

double GlowFilter::margin() const {
    // One unit more keeps the layer's edge clear, since samples beyond it repeat the edge.
    return _glow.blur.reach() + offset().length() + 1;
}

void GlowFilter::apply(FilterCanvas& canvas) const {
    const Pixel color = Pixel::of(_glow.color, _glow.alpha);
    // The shader samples the blur at `uv - offset`, so a positive shift moves the glow right and
    // down.
    const Point shift = canvas.toTexture(offset());
    // The rows follow the order in which the shader reads `uConstants`, and the two left out are
    // zero. With `hideObject` alone both last flags are 0, which leaves the whole glow; with
    // `knockout` they are 0 and 1, which cuts the hole.
    const ShaderConstants constants{{
        {color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0},
        {shift.x, shift.y, _glow.strength},
        {flag(_glow.inner), flag(!_glow.knockout && !hideObject()), flag(_glow.knockout || !hideObject())},
    }};
    canvas.present({&SHADER, canvas.source(), _glow.blur.apply(canvas), constants});
}

Point DropShadowFilter::offset() const {
    // An angle of 0 gives (distance, 0) and one of 90 gives (0, distance), which is straight down.
    return Matrix::rotation(_angle * std::numbers::pi / 180).map({_distance, 0});
}

} // namespace vavar
