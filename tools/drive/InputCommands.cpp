// Commands that let time pass and that do what a player does.

#include "drive/Command.h"
#include "drive/Elements.h"
#include "runtime/base/Strings.h"

namespace vavar::drive {
namespace {

constexpr std::pair<std::string_view, int> KEY_NAMES[]{
    {"BACK", KeyCode::BACK}, {"BACKSPACE", KeyCode::BACKSPACE}, {"DOWN", KeyCode::DOWN}, {"ENTER", KeyCode::ENTER},
    {"UP", KeyCode::UP},     {"ESCAPE", KeyCode::ESCAPE},       {"LEFT", KeyCode::LEFT}, {"RIGHT", KeyCode::RIGHT},
    {"TAB", KeyCode::TAB},   {"SPACE", KeyCode::SPACE},
};

// Braces evaluate their items from left to right, so x is read before y. The arguments of an
// ordinary function call have no such order.
Point readPoint(Arguments& arguments) {
    return {arguments.number(), arguments.number()};
}

// Names in the table win. Any other single character stands for its own code, so "A" gives 65 and
// "7" gives 55. An empty or longer unknown name throws.
int keyCodeOf(const std::string& name) {
    for (const auto& [known, code] : KEY_NAMES) {
        if (known == name) {
            return code;
        }
    }
    if (name.size() != 1) {
        throw Error(fmt::format("there is no key '{}'", name));
    }
    return name.front();
}

void wait(Driver& driver, Arguments& arguments) {
    driver.phone().run(arguments.amount());
}

void away(Driver& driver, Arguments& arguments) {
    driver.phone().away(arguments.amount());
}

void tap(Driver& driver, Arguments& arguments) {
    // The number of arguments decides: exactly two are taken as a pixel, otherwise one word is
    // read as an element's name.
    if (arguments.count() == 2) {
        driver.phone().tap(readPoint(arguments));
    } else {
        tapElement(driver.phone(), arguments.word());
    }
}

void drag(Driver& driver, Arguments& arguments) {
    // The start is read in a statement of its own, because two reads within one call could happen
    // in either order and swap the ends.
    const Point from = readPoint(arguments);
    driver.phone().drag(from, readPoint(arguments));
}

void wheel(Driver& driver, Arguments& arguments) {
    // Read first for the same reason: the notches follow the position in the script.
    const Point position = readPoint(arguments);
    driver.phone().wheel(position, arguments.number());
}

void key(Driver& driver, Arguments& arguments) {
    // "ctrl+shift+z" becomes CTRL, SHIFT and Z. The last part is the key to press, and the
    // modifiers may stand in any order before it. Upper case is needed to match the table and the
    // modifier names. "ctrl" alone throws, since CTRL is no key in the table.
    const std::vector<std::string> keys = split(toUpper(arguments.word()), "+");
    const auto holds = [&](std::string_view name) { return std::ranges::count(keys, name) > 0; };
    driver.phone().pressKey(keyCodeOf(keys.back()), {holds("CTRL"), holds("SHIFT"), holds("ALT")});
}

void type(Driver& driver, Arguments& arguments) {
    driver.phone().type(arguments.text());
}

void resize(Driver& driver, Arguments& arguments) {
    const Size size{arguments.number(), arguments.number()};
    // Checked before the phone is touched, so a refused size leaves the window as it was.
    if (!isWindowSize(size)) {
        throw Error("a window cannot have that size");
    }
    driver.phone().resize(size);
}

constexpr Command COMMANDS[]{
    {"wait SECONDS", "lets time pass", wait},
    {"away SECONDS", "lets time pass with the game in the background", away},
    {"tap NAME | X Y", "taps an element, unless it is covered, or a pixel of the window", tap},
    {"drag X Y X Y", "drags a finger", drag},
    {"wheel X Y NOTCHES", "turns the mouse wheel", wheel},
    {"key [ctrl+][shift+]KEY", "presses a letter, a digit, or a key such as enter or back", key},
    {"type TEXT", "types into the text input that has the focus", type},
    {"resize W H", "resizes the window", resize},
};

} // namespace

std::span<const Command> inputCommands() {
    return COMMANDS;
}

} // namespace vavar::drive
