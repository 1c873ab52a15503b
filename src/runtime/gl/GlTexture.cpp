/*
 * Keeps one GL texture together with its filter, its mipmaps and, once it is drawn into, its frame
 * buffer. New contents, by upload or by drawing, mark the mipmaps as stale, and `bindForSampling`
 * has GL make them again when they are next wanted. Ready-made ones from `uploadMipmaps` spare it
 * that. Most calls leave the texture bound to the active unit, in place of what was there.
 */
#include "runtime/gl/GlTexture.h"

namespace vavar {
namespace {

GLint minFilterFor(Smoothing smoothing, bool useMipmaps) {
    // No smoothing takes precedence over mipmaps. Otherwise trilinear blends the two nearest
    // levels, and the rest read one.
    if (smoothing == Smoothing::none) {
        return GL_NEAREST;
    }
    if (!useMipmaps) {
        return GL_LINEAR;
    }
    return smoothing == Smoothing::trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

} // namespace

GlTexture::GlTexture(int width, int height, const Bitmap& pixels, Owner::Token context, bool withMipmaps)
    : _context(std::move(context)), _width(width), _height(height) {
    // An empty bitmap asks for a blank texture, without mipmaps for now. Any other must measure
    // width by height, as GL reads that many pixels.
    const Bitmap blank = pixels.empty() ? Bitmap(width, height) : Bitmap();
    allocate((pixels.empty() ? blank : pixels).pixels().data(), withMipmaps && !pixels.empty());
    if (withMipmaps && !pixels.empty()) {
        uploadMipmaps(pixels);
    }
}

GlTexture::GlTexture(int width, int height, Owner::Token context)
    : _context(std::move(context)), _width(width), _height(height) {
    // Null data reserves the room without filling it.
    allocate(nullptr, false);
}

void GlTexture::allocate(const Pixel* data, bool withMipmaps) {
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    // ES 2 requires clamping for sides that are not powers of two; with the default, repeating,
    // such a texture would read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Some drivers set room aside for mipmaps unless the filter rules them out, and make room
    // anew, copying what they had, when mipmaps come later.
    bindForSampling(Smoothing::bilinear, withMipmaps);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
}

GlTexture::~GlTexture() {
    // Once the context is gone, so are its objects, and the ids may mean others in the next
    // context. A frame buffer of 0, never made, is ignored by GL.
    if (!_context.expired()) {
        glDeleteFramebuffers(1, &_frameBuffer);
        glDeleteTextures(1, &_id);
    }
}

void GlTexture::upload(const Bitmap& pixels, int x, int y) {
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.pixels().data());
    _mipmapsAreCurrent = false;
}

void GlTexture::uploadRows(const Bitmap& pixels, int firstRow, int rowCount) {
    glBindTexture(GL_TEXTURE_2D, _id);
    // ES 2 cannot skip part of a source row, so the bitmap must be as wide as the texture. The
    // band has the same place in both.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, _width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                    &pixels.at(0, firstRow));
    _mipmapsAreCurrent = false;
}

void GlTexture::makeMipmapsFrom(const Bitmap& pixels) {
    glBindTexture(GL_TEXTURE_2D, _id);
    uploadMipmaps(pixels);
}

void GlTexture::uploadMipmaps(const Bitmap& pixels) {
    for (auto [index, level] = std::pair(1, pixels.halved());; ++index, level = level.halved()) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA, level.width(), level.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels().data());
        // A mipmap filter needs every level down to 1 x 1; if one is missing, the texture reads as
        // black.
        if (level.width() == 1 && level.height() == 1) {
            break;
        }
    }
    _mipmapsAreCurrent = true;
}

void GlTexture::bindForSampling(Smoothing smoothing, bool useMipmaps) {
    glBindTexture(GL_TEXTURE_2D, _id);
    // The flag is looked at and set just when mipmaps are wanted, so a plain binding leaves stale
    // ones marked as stale.
    if (useMipmaps && !std::exchange(_mipmapsAreCurrent, true)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    const GLint minFilter = minFilterFor(smoothing, useMipmaps);
    // GL keeps filters with the texture, so they are set on a change alone. The field starts at
    // GL's own default, which `minFilterFor` never returns, so the first binding sets both.
    if (std::exchange(_minFilter, minFilter) != minFilter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smoothing == Smoothing::none ? GL_NEAREST : GL_LINEAR);
    }
}

void GlTexture::bindAsTarget() {
    const bool isNew = _frameBuffer == 0;
    if (isNew) {
        glGenFramebuffers(1, &_frameBuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    // The frame buffer remembers its attachment, so once is enough.
    if (isNew) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _id, 0);
    }
    _mipmapsAreCurrent = false;
}

} // namespace vavar
