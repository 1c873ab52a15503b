#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/display/Texture.h"

namespace vavar::match3 {

/// A container whose children have stopped changing. It paints them, filters and all, into one
/// picture as sharp as the screen, and again only when its size on the screen changes.
class StaticLayer final : public Sprite {
public:
    /// Takes effect with the next frame on a stage.
    void flatten();

    void render(Painter& painter) override;

private:
    void onDispose() override;
    void keepSharp();
    void repaint(double pixelsPerUnit);

    Ref<Texture> _picture;
    Point _pictureCorner;
};

} // namespace vavar::match3
