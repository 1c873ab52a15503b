// Commands that look at the screen.

#include "drive/Command.h"
#include "drive/Elements.h"
#include "runtime/base/Json.h"
#include "runtime/base/Strings.h"

namespace vavar::drive {
namespace {

// The elements are looked up anew at each test, since what is on the screen changes while the game
// runs.
void until(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.word();
    driver.runUntil([&] { return !elementsNamed(driver.phone(), name).empty(); },
                    fmt::format("'{}' did not appear", name));
}

// This also passes if the name was never shown. A script that means "appeared and then went" has
// to use 'until' first.
void gone(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.word();
    driver.runUntil([&] { return elementsNamed(driver.phone(), name).empty(); },
                    fmt::format("'{}' is still shown", name));
}

// Looks once and lets no time pass, unlike 'gone', which waits for the element to leave.
void absent(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.word();
    if (!elementsNamed(driver.phone(), name).empty()) {
        throw Error(fmt::format("'{}' is shown", name));
    }
}

// Several elements may share a name. The texts of all of them are pooled, and one that equals the
// expected text is enough. The whole text is compared, so "Level 1" does not match "Level 12".
void expect(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.word();
    const std::string expected = arguments.text();
    const std::vector<Element> elements = elementsNamed(driver.phone(), name);
    // Told apart from a wrong text, so that the error says whether the element or its text was
    // missing.
    if (elements.empty()) {
        throw Error(fmt::format("'{}' is not shown", name));
    }
    std::vector<std::string> shown;
    for (const Element& element : elements) {
        std::ranges::move(textsOf(driver.phone(), *element.object), std::back_inserter(shown));
    }
    if (std::ranges::count(shown, expected) == 0) {
        // The separator closes one quotation and opens the next, so two texts come out as "a",
        // "b".
        throw Error(fmt::format("'{}' shows \"{}\"", name, join(shown, "\", \"")));
    }
}

void shot(Driver& driver, Arguments& arguments) {
    driver.phone().saveScreenshot(arguments.text());
}

void tree(Driver& driver, Arguments&) {
    for (const Element& element : shownElements(driver.phone())) {
        const auto& [names, text] = element.description;
        const Rectangle& box = element.bounds;
        // The empty string is padded to twice the depth, so an element at depth 3 is indented by
        // six spaces. A nameless one gets a dash to keep the columns in place. The text is printed
        // as JSON, which escapes line breaks and so keeps each element on one line.
        fmt::print("{:{}}{} [{:.0f} {:.0f} {:.0f} {:.0f}]{}\n", "", 2 * element.depth,
                   names.empty() ? "-" : join(names, " "), box.x, box.y, box.width, box.height,
                   text ? " " + toJson(*text) : "");
    }
}

void stats(Driver& driver, Arguments&) {
    // Taking the report also starts a new stretch, so a script that wants to measure one scene
    // calls this before and after it.
    fmt::print("{}\n", driver.stats().takeReport());
}

constexpr Command COMMANDS[]{
    {"until NAME", "runs until it is shown; fails after 60 game seconds", until},
    {"gone NAME", "runs until it is not shown; fails after 60 game seconds", gone},
    {"absent NAME", "fails if it is shown now", absent},
    {"expect NAME TEXT", "fails unless the element, or one inside it, shows that text", expect},
    {"shot FILE.png", "saves a screenshot", shot},
    {"tree", "prints what is shown: names [x y width height] \"text\"", tree},
    {"stats", "prints one line of JSON on the frames and the real time since the last 'stats', and on memory", stats},
};

} // namespace

std::span<const Command> screenCommands() {
    return COMMANDS;
}

} // namespace vavar::drive
