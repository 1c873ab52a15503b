/*
 * Draws batches of textured quads through OpenGL ES 2, to a window or to textures. `setTarget`
 * comes first: it binds the frame buffer and records the size and row order from which the
 * projection, the clip and `readTarget` are worked out. `drawQuads` then sets program, textures,
 * blending and clip anew for each batch and draws it in one call. The index buffer and the vertex
 * attributes enabled by the constructor serve every batch, so nothing here unbinds them.
 */
#include "runtime/gl/GlDevice.h"

#include "runtime/base/Strings.h"
#include "runtime/display/TexturePage.h"
#include "runtime/gl/GlProgram.h"
#include "runtime/gl/GlTexture.h"

#include <bit>

namespace vavar {
namespace {

constexpr Shader PLAIN{R"(
vec4 shade(vec2 uv) {
    return texture2D(uTexture, uv);
})"};

// The bias picks the mipmap that is larger than the quad; the smaller one would look soft.
constexpr Shader MIPMAPPED{R"(
vec4 shade(vec2 uv) {
    return texture2D(uTexture, uv, -0.5);
})"};

// Two triangles that share the edge from corner 1 to corner 2. The second quad of a batch uses 4,
// 5, 6, 5, 7, 6.
constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};
constexpr std::size_t QUAD_CORNERS = 4;

// The buffer stays bound, and `drawQuads` reads it from its start. Indices have 16 bits, so
// MAX_QUADS can be 16384 at most: its last corner is then 65535.
void uploadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < GraphicsDevice::MAX_QUADS; ++quad) {
        for (const GLushort corner : QUAD_INDICES) {
            indices.push_back(static_cast<GLushort>(quad * QUAD_CORNERS + corner));
        }
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

// The factors expect colours already multiplied by their alpha. Half-transparent white is 0.5 in
// each channel, and over black the default gives 0.5 + 0 * 0.5 = 0.5.
void setBlending(BlendMode mode) {
    if (mode == BlendMode::none) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (mode) {
    case BlendMode::add:
        return glBlendFunc(GL_ONE, GL_ONE);
    case BlendMode::multiply:
        return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::screen:
        return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    case BlendMode::erase:
        return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    default:
        return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

bool hasExtension(std::string_view name) {
    // Null if the query fails, which counts as not having the extension.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && contains(extensions, name);
}

// Without the extension, ES 2 allows mipmaps for such sizes alone. The stored size counts, as that
// is what the device's texture has.
bool hasPowerOfTwoSides(const TexturePage& page) {
    return std::has_single_bit(static_cast<unsigned>(page.storedWidth())) &&
           std::has_single_bit(static_cast<unsigned>(page.storedHeight()));
}

} // namespace

GlDevice::GlDevice(Screen screen) : _screen(screen), _mipmapsAnySize(hasExtension("GL_OES_texture_npot")) {
    // A platform may show its window through a frame buffer other than 0, so the window's must be
    // bound when the device is made.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_windowFrameBuffer);
    glDisable(GL_DITHER);
    glEnableVertexAttribArray(GlProgram::POSITION);
    glEnableVertexAttribArray(GlProgram::UV);
    glEnableVertexAttribArray(GlProgram::COLOR);
    uploadIndices();
}

// Defined here, where GlProgram and GlTexture are complete types, as the unique pointers to them
// require.
GlDevice::~GlDevice() = default;

std::unique_ptr<DeviceTexture> GlDevice::createTexture(int width, int height, const Bitmap& pixels) {
    return std::make_unique<GlTexture>(width, height, pixels, _lifetime.token());
}

std::unique_ptr<DeviceTexture> GlDevice::createUnfilledTexture(int width, int height) {
    return std::make_unique<GlTexture>(width, height, _lifetime.token());
}

std::unique_ptr<DeviceTexture> GlDevice::createMipmappedTexture(int width, int height, const Bitmap& pixels) {
    return std::make_unique<GlTexture>(width, height, pixels, _lifetime.token(), true);
}

void GlDevice::setTarget(TexturePage* target, int width, int height) {
    _targetWidth = width;
    _targetHeight = height;
    // Must be set for each target, since projection, clip and reading all depend on it.
    _targetIsFlipped = !target && _screen == Screen::window;
    if (target) {
        textureOf(*target).bindAsTarget();
    } else if (_screen == Screen::window) {
        glBindFramebuffer(GL_FRAMEBUFFER, _windowFrameBuffer);
    } else {
        // Kept from frame to frame while the size stays the same; a new size starts with a blank
        // texture.
        if (!_screenTexture || !_screenTexture->hasSize(width, height)) {
            _screenTexture = std::make_unique<GlTexture>(width, height, Bitmap(), _lifetime.token());
        }
        _screenTexture->bindAsTarget();
    }
    glViewport(0, 0, width, height);
}

void GlDevice::clear(Pixel color) {
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    // glClear obeys the scissor, which the last `drawQuads` left on; otherwise just that batch's
    // clip would be cleared. The next batch turns it on again.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(share(color.r), share(color.g), share(color.b), share(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

// There must be at least one quad, at most MAX_QUADS, and four corners to each.
void GlDevice::drawQuads(std::span<const Vertex> corners, const DrawState& state) {
    const Shader& standard = state.useMipmaps ? MIPMAPPED : PLAIN;
    programFor(state.shader ? *state.shader : standard).use(projection(), state.constants);
    bindTextures(state);
    setBlending(state.blendMode);
    clipTo(state.clip);

    // These are addresses in main memory, with no vertex buffer bound. GL reads them during
    // glDrawElements, so the corners need not outlast this call.
    const Vertex& first = corners.front();
    glVertexAttribPointer(GlProgram::POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(GlProgram::UV, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    glVertexAttribPointer(GlProgram::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    // 8 corners make 8 / 4 * 6 = 12 indices.
    const auto indexCount = static_cast<GLsizei>(corners.size() / QUAD_CORNERS * QUAD_INDICES.size());
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
}

Bitmap GlDevice::readTarget() {
    Bitmap picture(_targetWidth, _targetHeight);
    glReadPixels(0, 0, _targetWidth, _targetHeight, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    // A window's rows arrive bottom first, so they are swapped in pairs from the outside in; of 5
    // rows, the middle one stays.
    for (int top = 0, bottom = _targetHeight - 1; _targetIsFlipped && top < bottom; ++top, --bottom) {
        std::swap_ranges(&picture.at(0, top), &picture.at(0, top) + _targetWidth, &picture.at(0, bottom));
    }
    return picture;
}

void GlDevice::finish() {
    glFinish();
}

GlTexture& GlDevice::textureOf(TexturePage& page, bool withMipmaps) {
    // The cast relies on this device creating no textures but GlTextures.
    return static_cast<GlTexture&>(page.on(*this, withMipmaps));
}

const GlProgram& GlDevice::programFor(const Shader& shader) {
    // Programs are found by the shader's address, so a Shader must keep its address and its source
    // while the device lives. If compiling throws, the entry stays empty and the next use tries
    // again.
    std::unique_ptr<GlProgram>& program = _programs[&shader];
    if (!program) {
        program = std::make_unique<GlProgram>(shader);
    }
    return *program;
}

void GlDevice::bindTextures(const DrawState& state) {
    // The second page goes first, so that unit 0 is active again afterwards: textures made or
    // filled later bind to the active unit, and must not displace the one on unit 1.
    if (state.secondPage) {
        glActiveTexture(GL_TEXTURE1);
        textureOf(*state.secondPage).bindForSampling(state.smoothing, false);
        glActiveTexture(GL_TEXTURE0);
    }
    const bool useMipmaps = state.useMipmaps && (_mipmapsAnySize || hasPowerOfTwoSides(*state.page));
    textureOf(*state.page, useMipmaps).bindForSampling(state.smoothing, useMipmaps);
}

void GlDevice::clipTo(const Rectangle& clip) const {
    // GL counts a window's rows from the bottom: in 600 rows, a clip at y 100 that is 50 high
    // starts at row 600 - 150 = 450.
    const double firstRow = _targetIsFlipped ? _targetHeight - clip.bottom() : clip.y;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(firstRow), static_cast<GLsizei>(clip.width),
              static_cast<GLsizei>(clip.height));
}

// Maps pixels to GL's range of -1 to 1: at a width of 800, x = 0, 400 and 800 become -1, 0 and 1.
// In a window y = 0 becomes 1, the top; in a texture it becomes -1, where its first row lies.
std::array<float, 4> GlDevice::projection() const {
    const float down = _targetIsFlipped ? -1 : 1;
    return {2 / static_cast<float>(_targetWidth), 2 * down / static_cast<float>(_targetHeight), -1, -down};
}

} // namespace vavar
