#pragma once

#include "runtime/display/LayerPool.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/QuadBatcher.h"
#include "runtime/display/Texture.h"

namespace vavar {

class DisplayObject;
struct FilterPass;

/// What display objects draw through. It carries the mapping, alpha, blend mode and clip that an
/// object inherits, so an object draws in its own units. Quads that follow each other on one
/// texture page become one draw call, whether they are blended normally or added.
class Painter {
    struct State {
        /// From the units of the object being drawn to the target's pixels.
        Matrix matrix;
        double alpha = 1;
        BlendMode blendMode = BlendMode::normal;
        Rectangle clip;
    };

public:
    /// Undoes, when it ends, the `transform`, `fade` and `clipTo` calls made during its life.
    class Scope {
    public:
        explicit Scope(Painter& painter) : _painter(painter), _saved(painter._state) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _painter._state = _saved; }

    private:
        Painter& _painter;
        State _saved;
    };

    explicit Painter(GraphicsDevice& device);

    /// Draws an object as its container would: in its place, with its alpha, blend mode, mask and
    /// filter. One with no visible area is skipped.
    void draw(DisplayObject& object);

    /// Draws a texture at its own size, mapped by the matrix.
    void drawTexture(const Texture& texture, const Matrix& matrix = {}, const Paint& paint = {});
    /// Stretches a texture over the destination.
    void drawStretched(const Texture& texture, const Rectangle& destination, const Paint& paint = {});
    /// Stretches a part of a texture, given in the texture's units, over the destination.
    void drawPart(const Texture& texture, const Rectangle& part, const Rectangle& destination, const Paint& paint = {});
    void fill(const Rectangle& area, const Paint& paint);

    void transform(const Matrix& matrix) { _state.matrix = matrix.then(_state.matrix); }
    void fade(double alpha) { _state.alpha *= alpha; }
    /// Keeps the drawing within the upright box that the area takes on the screen.
    void clipTo(const Rectangle& area);

    /// From the present units to the target's pixels.
    [[nodiscard]] const Matrix& matrix() const { return _state.matrix; }
    /// How many pixels one of the present units covers: the scale at which to rasterise text.
    [[nodiscard]] double pixelsPerUnit() const { return _state.matrix.largestScale(); }

    /// Starts on a page, or on the screen for null. With a colour the target is cleared first.
    void begin(TexturePage* target, int width, int height, std::optional<Pixel> clearColor);
    /// Sends what is still batched to the device, and returns the draw calls since `begin`.
    int end();
    /// The pixels of the target that was last drawn on.
    [[nodiscard]] Bitmap readTarget();

private:
    friend class FilterCanvas;

    /// Puts a fresh layer in place of an area of the target for as long as it lives.
    class Detour {
    public:
        Detour(Painter& painter, const Rectangle& area);
        ~Detour();

        [[nodiscard]] const Layer& layer() const { return _layer; }

    private:
        Painter& _painter;
        Scope _scope;
        QuadBatcher::Target _target;
        Layer _layer;
    };

    void drawMasked(DisplayObject& object);
    void drawFiltered(DisplayObject& object);
    /// The whole pixels that the object's drawing touches, as far as they can matter.
    [[nodiscard]] Rectangle pixelsCoveredBy(const DisplayObject& object, double margin) const;
    /// Draws layers through a shader, over the area that they stood in for.
    void compose(const FilterPass& pass, const Rectangle& area);

    void addQuad(TexturePage& page, const Rectangle& region, const Rectangle& area, const Matrix& matrix,
                 const Paint& paint);

    QuadBatcher _batcher;
    LayerPool _layers;
    Ref<TexturePage> _white;
    State _state;
};

} // namespace vavar
