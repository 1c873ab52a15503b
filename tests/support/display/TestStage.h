#pragma once

#include "runtime/display/Texture.h"
#include "runtime/simulator/Simulator.h"

#include <gmock/gmock.h>

namespace vavar {

/// An off-screen stage for a test, with its own virtual time. One stage unit is one pixel of the
/// window, also after a resize, unless the test lays the stage out like the game's.
class TestStage final : public Simulator, public Owner {
public:
    explicit TestStage(Size size = DEFAULT_SIZE);

    /// From now on the stage is 1024 units wide and upright, and covers the window.
    void useGameViewport();

    /// Makes an object and puts it on the stage.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        return stage().addNew<T>(std::forward<Args>(args)...);
    }

    /// The colour of one pixel of the window. For many, take one `screenshot`.
    [[nodiscard]] Color colorAt(int x, int y) { return screenshot().at(x, y).color(); }

private:
    void fitStage();

    bool _gameViewport = false;
};

[[nodiscard]] Ref<Texture> solidTexture(int width, int height, Color color = WHITE, double alpha = 1);

/// Matches a colour whose channels are each within the tolerance of the expected one's.
[[nodiscard]] testing::Matcher<Color> isColor(Color expected, int tolerance = 2);

} // namespace vavar
