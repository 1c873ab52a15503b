#pragma once

#include "runtime/base/Object.h"

#include <string>

namespace vavar {

class Image;
class LayoutController;

/// The part of a booster button that shows how an empty booster can be had: its price or, for one
/// that charges up during a level, a ball that shakes with every charge.
class BoosterCharger final : public Object {
public:
    BoosterCharger(LayoutController* button, std::string boosterId);

    void setUp(bool inStock);
    /// Only a chargeable booster has one, and only in a level that gives it a colour.
    void addBall();
    void update(bool inStock, bool active);
    void shakeBall();
    void hide();

private:
    Ref<LayoutController> _button;
    std::string _boosterId;
    int _chargeTotal;
    Ref<Image> _ball;
    double _ballRestX = 0;
};

} // namespace vavar
