/*
 * Hands out plain sprites as the holders of the board, the overlay and the HUD, and keeps them
 * sized to the screen. The constructor and each resize of the stage run `fit`, which derives a
 * scale from the screen's short side, resizes an invisible quad, places the area and then
 * announces the resize on it. The orientation and the two position queries read that same quad and
 * area, so they tell the state of the last `fit`.
 */
#pragma once

#include "gamePrototype/display/ILevelFrame.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/display/TestStage.h"

namespace vavar::match3 {

/// A level frame with empty holders, which fills the stage and follows its size.
class BareFrame final : public ILevelFrame, public Owner {
public:
    explicit BareFrame(TestStage& stage) : _phone(stage), _area(stage.add<Sprite>()) {
        // Comes before `fit`, which reads the stage's mapping to the window.
        stage.useGameViewport();
        stage.stage().setColor(MEADOW);
        stage.stage().addEventListener(Event::RESIZE, {this, &BareFrame::fit});
        _overlay->setTouchable(false);
        _extent->setVisible(false);
        fit();
    }

    [[nodiscard]] DisplayObjectContainer* gamePlaceholder() const override { return _area; }
    [[nodiscard]] DisplayObjectContainer* overPlaceholder() const override { return _overlay; }
    [[nodiscard]] DisplayObjectContainer* targetsHor() const override { return _hud; }
    [[nodiscard]] DisplayObjectContainer* targetsVer() const override { return _hud; }
    [[nodiscard]] DisplayObjectContainer* boostersPlaceholderHor() const override { return _hud; }
    [[nodiscard]] DisplayObjectContainer* boostersPlaceholderVer() const override { return _hud; }

    // A square counts as upright.
    [[nodiscard]] bool isPortrait() const override { return _extent->width() <= _extent->height(); }
    [[nodiscard]] Point getStarLocalToGlobal() const override { return _area->localToGlobal({170, 65}); }
    [[nodiscard]] Point getTargetsLocalToGlobal(Point point) const override {
        // The point (10, 20) becomes (270, 10) when upright, with its axes swapped, and (50, 220)
        // otherwise.
        return _area->localToGlobal(isPortrait() ? Point{250 + point.y, point.x} : point + Point{40, 200});
    }
    void setProgres(int /*step*/) override {}
    void closeButtonClick() override {}

private:
    static constexpr Color MEADOW = 0xA9DDB0;
    static constexpr double SHORT_SIDE = 650;

    void fit() {
        const Size screen = _phone.host().screenSize();
        // A screen of 1300 by 1950 pixels gives 2 pixels per unit, and so an extent of 650 by 975
        // units.
        const double pixelsPerUnit = std::min(screen.width, screen.height) / SHORT_SIDE;
        const Rectangle extent{0, 0, screen.width / pixelsPerUnit, screen.height / pixelsPerUnit};
        _extent->readjustSize(extent.width, extent.height);
        _area->setClipRect(extent);
        // The stage may reach beyond the window, so the window's corner need not be the stage's
        // origin.
        _area->setPosition(_phone.stage().fromWindow({}));
        // The stage has a scale of its own. Dividing by it leaves one unit of the area at
        // `pixelsPerUnit` window pixels.
        _area->setScale(pixelsPerUnit / _phone.stage().toWindow().a);
        // Comes last, so that listeners find the new size, position and scale.
        _area->dispatchEventWith(Event::RESIZE);
    }

    TestStage& _phone;
    // Declared before the objects below, whose initialisers add them to it.
    Ref<Sprite> _area;
    /// Gives the area its size.
    Ref<Quad> _extent = _area->addNew<Quad>(1, 1);
    Ref<Sprite> _hud = _area->addNew<Sprite>();
    Ref<Sprite> _overlay = _area->addNew<Sprite>();
};

} // namespace vavar::match3
