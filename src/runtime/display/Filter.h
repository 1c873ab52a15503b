#pragma once

#include "runtime/display/GraphicsDevice.h"
#include "runtime/display/LayerPool.h"
#include "runtime/display/Matrix.h"

namespace vavar {

class Painter;

/// One run of a shader over a filter's picture.
struct FilterPass {
    const Shader* shader = nullptr;
    Layer input;
    Layer secondInput;
    ShaderConstants constants{};
};

/// What a filter works on: the object drawn into a layer, and the means to run shaders over it.
class FilterCanvas {
public:
    /// The area and the bounds are in the pixels of the painter's target.
    FilterCanvas(Painter& painter, Layer source, const Rectangle& area, const Rectangle& objectBounds);

    [[nodiscard]] const Layer& source() const { return _source; }
    /// The object's bounds in texture coordinates, which run from 0 to 1 and downwards.
    [[nodiscard]] Rectangle objectBounds() const;
    /// A distance in the object's units as one in texture coordinates.
    [[nodiscard]] Point toTexture(Point distance) const;

    /// Runs a pass into a new layer.
    [[nodiscard]] Layer run(const FilterPass& pass);
    /// Runs the last pass, into the object's place.
    void present(const FilterPass& pass);

private:
    [[nodiscard]] Matrix pixelsToTexture() const;

    Painter& _painter;
    Layer _source;
    Rectangle _area;
    Rectangle _objectBounds;
};

/// An effect on the finished drawing of an object. Filters may be shared and nested. Each costs
/// at least two draw calls a frame.
class Filter : public Object {
public:
    /// How far the effect reaches beyond the object, in the object's units.
    [[nodiscard]] virtual double margin() const { return 0; }
    virtual void apply(FilterCanvas& canvas) const = 0;
};

/// A filter of one pass with a fragment program of its own.
class FragmentFilter : public Filter {
public:
    void apply(FilterCanvas& canvas) const final;

protected:
    [[nodiscard]] virtual const Shader& shader() const = 0;
    /// The shader's `uConstants` for this frame.
    [[nodiscard]] virtual ShaderConstants constants(const FilterCanvas& canvas) const = 0;
};

} // namespace vavar
