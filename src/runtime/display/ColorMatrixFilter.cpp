/*
 * Recolours through a matrix of four rows, each with four channel weights and an offset. Every
 * adjustment builds a matrix of its own and joins it to the current one with `concat`, so the
 * order of calls matters. The matrix reaches the shader as constants.
 */
#include "runtime/display/ColorMatrixFilter.h"

#include <numbers>

namespace vavar {
namespace {

// Works on colours without their alpha and multiplies it back at the end; the 0.001 avoids
// dividing by zero.
constexpr Shader SHADER{R"(
vec4 shade(vec2 uv) {
    vec4 color = texture2D(uTexture, uv);
    color.rgb /= max(color.a, 0.001);
    color = color * mat4(uConstants[0], uConstants[1], uConstants[2], uConstants[3]) + uConstants[4];
    color = clamp(color, 0.0, 1.0);
    return vec4(color.rgb * color.a, color.a);
})"};

constexpr std::size_t CHANNELS = 4;
constexpr std::size_t COLORS = 3;
constexpr std::size_t OFFSET = 4;
// These add up to 1 and each row below to 0, so greys keep their colour in `aboutGrey`.
constexpr std::array<double, COLORS> LUMA{0.299, 0.587, 0.114};
/// What a quarter turn about the grey axis adds to each colour's brightness.
constexpr std::array<std::array<double, COLORS>, COLORS> QUARTER_TURN{{
    {-0.299, -0.587, 0.886},
    {0.143, 0.140, -0.283},
    {-0.701, 0.587, 0.114},
}};

constexpr std::size_t cell(std::size_t row, std::size_t column) {
    return row * (CHANNELS + 1) + column;
}

ColorMatrixFilter::Rows scaledAndShifted(double factor, double offset) {
    ColorMatrixFilter::Rows rows = ColorMatrixFilter::IDENTITY;
    for (std::size_t row = 0; row < COLORS; ++row) {
        rows[cell(row, row)] = factor;
        rows[cell(row, OFFSET)] = offset;
    }
    return rows;
}

/// Keeps each colour's brightness, and mixes its difference from grey with that turned a quarter.
ColorMatrixFilter::Rows aboutGrey(double kept, double turned) {
    ColorMatrixFilter::Rows rows = ColorMatrixFilter::IDENTITY;
    for (std::size_t row = 0; row < COLORS; ++row) {
        for (std::size_t column = 0; column < COLORS; ++column) {
            double& weight = rows[cell(row, column)];
            // Kept 1 and turned 0 change nothing; 0 and 0 leave only brightness, a grey picture.
            weight = LUMA[column] + kept * (weight - LUMA[column]) + turned * QUARTER_TURN[row][column];
        }
    }
    return rows;
}

} // namespace

void ColorMatrixFilter::concat(const Rows& next) {
    // Built apart, since `_matrix` is read throughout. `next` acts on the current result, so an
    // offset of 10 followed by a factor of 2 becomes 20.
    Rows product{};
    for (std::size_t row = 0; row < CHANNELS; ++row) {
        for (std::size_t column = 0; column <= OFFSET; ++column) {
            for (std::size_t i = 0; i < CHANNELS; ++i) {
                product[cell(row, column)] += next[cell(row, i)] * _matrix[cell(i, column)];
            }
        }
        product[cell(row, OFFSET)] += next[cell(row, OFFSET)];
    }
    _matrix = product;
}

void ColorMatrixFilter::adjustBrightness(double amount) {
    concat(scaledAndShifted(1, amount * 255));
}

void ColorMatrixFilter::adjustContrast(double amount) {
    // Keeps 128 in place: at 0.5, 128 * 1.5 - 64 is 128 again.
    concat(scaledAndShifted(1 + amount, -128 * amount));
}

void ColorMatrixFilter::adjustHue(double amount) {
    // An amount of 1 is half a turn, and -1 ends at the same hue.
    concat(aboutGrey(std::cos(amount * std::numbers::pi), std::sin(amount * std::numbers::pi)));
}

void ColorMatrixFilter::adjustSaturation(double amount) {
    concat(aboutGrey(1 + amount, 0));
}

const Shader& ColorMatrixFilter::shader() const {
    return SHADER;
}

ShaderConstants ColorMatrixFilter::constants(const FilterCanvas&) const {
    ShaderConstants constants{};
    for (std::size_t row = 0; row < CHANNELS; ++row) {
        std::copy_n(&_matrix[cell(row, 0)], CHANNELS, constants[row].begin());
        // Offsets are kept on a scale of 255, while the shader's colours run from 0 to 1.
        constants[OFFSET][row] = _matrix[cell(row, OFFSET)] / 255;
    }
    return constants;
}

} // namespace vavar
