/*
 * Reads the common settings of an element once into members, but resolves sizes on request, since
 * a percentage depends on the parent of the moment. The record holds its description whole and
 * also in pieces, so a changed property has to reach both the whole and `properties`.
 */
#include "gamePlatform/display/ui/data/UIViewData.h"

#include "gamePlatform/display/ui/data/UIImage9ScaleGridData.h"
#include "gamePlatform/ui/UIController.h"
#include "gamePlatform/ui/UIFactory.h"
#include "runtime/controls/Control.h"
#include "runtime/display/Filter.h"

#include <limits>

namespace vavar {

namespace {

constexpr double NO_SIZE = std::numeric_limits<double>::quiet_NaN();

// Only an absent value gives no rectangle. One that is present but is not a list of at least four
// entries gives 100, 100, 100, 100.
std::optional<Rectangle> readRectangle(const Value& source) {
    return source.isAbsent() ? std::nullopt : std::optional<Rectangle>(UIImage9ScaleGridData(source));
}

Size roomIn(const DisplayObject* parent) {
    const UIController& screen = UIController::inst();
    return parent ? unscaledSizeOf(*parent) : Size{screen.screenWidth(), screen.screenHeight()};
}

} // namespace

UIViewData::UIViewData(Value description)
    : UIData(std::move(description)), properties(input()[PROPERTIES]), content(input()[CONTENT]) {
    const Value& settings = properties.input();
    width = UISizeData::read(settings["size"]["width"]);
    height = UISizeData::read(settings["size"]["height"]);
    align = UIAlignData::read(settings["align"]);
    padding = properties.readNumber("padding", 0);
    gap = properties.readNumber("gap", 0);
    alpha = properties.readNumber("alpha", 1);

    viewRectVertical = readRectangle(settings["viewRectVertical"]);
    viewRectHorizontal = readRectangle(settings["viewRectHorizontal"]);
    // Needs the width and height read above. No parent is passed, so a percentage is taken of the
    // screen as it is at construction: "50%" of a screen 800 wide gives 400.
    if (properties.readBoolean("viewRectByBounds") && hasSize()) {
        viewRectByBounds = Rectangle{0, 0, getWidth(), getHeight()};
    }
    hideInVertical = properties.readBoolean("hideInVertical");
    hideInHorizontal = properties.readBoolean("hideInHorizontal");

    const Value& names = settings["animations"];
    animations = {names["opening"].toString(), names["closing"].toString(), names["rollover"].toString(),
                  names["rollout"].toString(), names["press"].toString()};
}

void UIViewData::setProperty(std::string_view key, Value value) {
    // The copy is edited and put back whole. Members read in the constructor, such as `padding` or
    // `width`, keep their old values.
    Value changed = input();
    changed.at(PROPERTIES).set(key, std::move(value));
    properties = UIData(changed[PROPERTIES]);
    setInput(std::move(changed));
}

double UIViewData::getWidth(const DisplayObject* parent) const {
    // "auto" resolves to 0 and not to NaN, so it still counts as a given size.
    return width ? width->resolve(width->isRelative ? roomIn(parent).width : 0) : NO_SIZE;
}

double UIViewData::getHeight(const DisplayObject* parent) const {
    return height ? height->resolve(height->isRelative ? roomIn(parent).height : 0) : NO_SIZE;
}

Ref<FragmentFilter> UIViewData::getFragmentFilter() const {
    const std::string key = properties.input()["fragmentFilter"].toString();
    return key.empty() ? nullptr : as<FragmentFilter>(UIFactory::inst().createUiElementByKey(key));
}

} // namespace vavar
