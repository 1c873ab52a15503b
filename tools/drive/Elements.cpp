/*
 * Walks the display tree to list what is in view, and uses that list to find elements by name,
 * read their texts and pick a point for a tap. The walk carries a matrix, a clip and a depth down
 * the tree, and yields elements from back to front. Lookups by name reverse this, so the foremost
 * comes first. Whether a touch arrives is decided by asking the phone what lies at a point, not by
 * the list.
 */
#include "drive/Elements.h"

#include "runtime/base/Strings.h"

#include <ranges>

namespace vavar::drive {
namespace {

constexpr Seconds TIME_TO_SETTLE = 2;
/// Less movement than this in a frame, in pixels, is rest.
constexpr double RESTING_SPEED = 0.5;
// The middle comes first, then the quarters. On a box 40 wide at x = 100 the tries go to 120, 110
// and 130.
constexpr std::array TOUCH_SHARES{0.5, 0.25, 0.75};

using Wanted = std::function<bool(const Description&)>;

/// Where the walk over the tree stands.
struct View {
    Matrix toWindow;
    Rectangle clip;
    int depth = 0;
};

/// The part of the object that is in view. One without a size, such as an empty text, is a point.
std::optional<Rectangle> boundsInView(const DisplayObject& object, const View& view) {
    // An object without a size gets a second chance through what it draws. If that is empty too,
    // it counts as long as its corner lies in the clip.
    Rectangle bounds = object.boundsUnder(view.toWindow);
    if (bounds.isEmpty()) {
        bounds = bounds.united(object.drawnBoundsUnder(view.toWindow));
    }
    if (bounds.intersects(view.clip)) {
        return bounds.intersection(view.clip);
    }
    return bounds.isEmpty() && view.clip.contains(bounds.topLeft()) ? std::optional(bounds) : std::nullopt;
}

// The view is passed by value, so what an object changes in it reaches its descendants but not its
// siblings. An object without visible area hides its whole branch.
void collect(DisplayObject& object, View view, const Wanted& wanted, std::vector<Element>& found) {
    if (!object.hasVisibleArea()) {
        return;
    }
    // The object's own matrix applies first, then those of its ancestors.
    view.toWindow = object.transformationMatrix().then(view.toWindow);

    Description description;
    object.describe(description);
    if (wanted(description)) {
        if (const std::optional<Rectangle> bounds = boundsInView(object, view)) {
            // The element takes the present depth and its descendants one more. Objects that are
            // not listed add nothing: a named button in a nameless sprite in a named dialog has
            // depth 1, the dialog 0.
            found.push_back({&object, std::move(description), *bounds, view.depth++});
        }
    }
    if (const auto* container = as<DisplayObjectContainer>(&object)) {
        if (container->clipRect()) {
            // The clip narrows only after the object itself was recorded, so it cuts the children
            // and not their container. Nested clips can only shrink it.
            view.clip = view.clip.intersection(view.toWindow.mapBounds(*container->clipRect()));
        }
        for (int i = 0; i < container->numChildren(); ++i) {
            collect(*container->getChildAt(i), view, wanted, found);
        }
    }
}

std::vector<Element> collect(Simulator& phone, const Wanted& wanted) {
    const Size window = phone.host().screenSize();
    std::vector<Element> found;
    // The native stage comes second, so its elements count as in front of the others.
    for (Stage* stage : {&phone.stage(), &phone.host().nativeStage()}) {
        collect(*stage, {stage->toWindow(), {0, 0, window.width, window.height}}, wanted, found);
    }
    return found;
}

// Explains a failed tap from the foremost element of that name, and only by what lies at its
// centre.
std::string whyNotTouchable(Simulator& phone, std::string_view name) {
    const std::vector<Element> elements = elementsNamed(phone, name);
    if (elements.empty()) {
        return fmt::format("'{}' is not shown", name);
    }
    Description cover;
    // Going up through the parents lets a nameless object be told by the names around it. If the
    // touch hits nothing, the loop does not run.
    for (const auto* object = phone.objectAt(elements.front().bounds.center()); object; object = object->parent()) {
        object->describe(cover);
    }
    return fmt::format("'{}' is covered or takes no touches; a touch there lands on '{}'", name,
                       cover.names.empty() ? "something nameless" : join(cover.names, " < "));
}

} // namespace

std::vector<Element> shownElements(Simulator& phone) {
    return collect(phone, [](const Description& each) { return !each.names.empty() || each.text; });
}

std::vector<Element> elementsNamed(Simulator& phone, std::string_view name) {
    auto found = collect(phone, [&](const Description& each) { return std::ranges::count(each.names, name) > 0; });
    std::ranges::reverse(found);
    return found;
}

std::vector<std::string> textsOf(Simulator& phone, const DisplayObject& object) {
    std::vector<std::string> texts;
    const DisplayObject* previous = nullptr;
    for (const Element& element : shownElements(phone)) {
        if (element.description.text && object.contains(element.object)) {
            // A text element and the field that draws it both tell the text.
            const bool repeats = previous && texts.back() == *element.description.text &&
                                 (previous->contains(element.object) || element.object->contains(previous));
            // Only neighbours in the list that lie one within the other count as repeats. A label
            // "OK" with its field gives one text, while two separate buttons "OK" give two.
            if (!repeats) {
                texts.push_back(*element.description.text);
            }
            // This moves on after a repeat too, so a third nested object is compared with the
            // nearest one.
            previous = element.object;
        }
    }
    return texts;
}

std::optional<Point> pointToTouch(const Simulator& phone, const Element& element) {
    const Rectangle& box = element.bounds;
    for (const double down : TOUCH_SHARES) {
        for (const double across : TOUCH_SHARES) {
            const Point point{box.x + box.width * across, box.y + box.height * down};
            // A hit on an ancestor counts only if that ancestor has a parent. The root contains
            // everything, so without this condition a touch that falls through to it would pass
            // for a hit on the element.
            const DisplayObject* hit = phone.objectAt(point);
            // A touch group takes the touches of what is in it.
            if (element.object->contains(hit) || (hit && hit->parent() && hit->contains(element.object))) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Point> pointToTouch(Simulator& phone, std::string_view name) {
    // A covered element does not end the search, as one of the same name further back may be free.
    for (const Element& element : elementsNamed(phone, name)) {
        if (const std::optional<Point> point = pointToTouch(phone, element)) {
            return point;
        }
    }
    return std::nullopt;
}

void tapElement(Simulator& phone, std::string_view name) {
    std::optional<Point> point;
    const auto isAtRest = [&] {
        // The first call has no earlier point to compare with, so rest takes at least two looks. A
        // move of 0.3 pixels both across and down is 0.42 long and counts as rest.
        const std::optional<Point> before = std::exchange(point, pointToTouch(phone, name));
        return before && point && (*point - *before).length() < RESTING_SPEED;
    };
    // The result is ignored on purpose: an element that keeps moving for the whole time is tapped
    // where it was last seen. Only one without a reachable point at the last look is an error.
    phone.runUntil(isAtRest, TIME_TO_SETTLE);
    if (!point) {
        throw Error(whyNotTouchable(phone, name));
    }
    phone.tap(*point);
}

} // namespace vavar::drive
