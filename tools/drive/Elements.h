#pragma once

#include "runtime/simulator/Simulator.h"

namespace vavar::drive {

/// An object that is shown in the window and has a name or a text.
struct Element {
    Ref<DisplayObject> object;
    Description description;
    /// The part of it that is in view, in the window's pixels.
    Rectangle bounds;
    /// How many other elements it lies in.
    int depth = 0;
};

/// Parents first, and from the back to the front.
[[nodiscard]] std::vector<Element> shownElements(Simulator& phone);
/// Those that go by the name, from the front to the back.
[[nodiscard]] std::vector<Element> elementsNamed(Simulator& phone, std::string_view name);
/// The texts that an object and its descendants show.
[[nodiscard]] std::vector<std::string> textsOf(Simulator& phone, const DisplayObject& object);

/// A point where a touch reaches the element, its centre if possible; nothing if it is covered.
[[nodiscard]] std::optional<Point> pointToTouch(const Simulator& phone, const Element& element);
/// The same for the foremost element of that name that a touch can reach.
[[nodiscard]] std::optional<Point> pointToTouch(Simulator& phone, std::string_view name);
/// Taps the foremost element of that name, giving it a moment to come to rest. Throws if there is
/// none, or if something covers it.
void tapElement(Simulator& phone, std::string_view name);

} // namespace vavar::drive
