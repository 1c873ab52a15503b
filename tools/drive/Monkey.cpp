#include "drive/Monkey.h"

#include "drive/Elements.h"

namespace vavar::drive {
namespace {

constexpr Size SCREENS[]{{540, 960}, {960, 540}, {360, 780}, {1024, 768}, {768, 1024}, {600, 600}};
constexpr Point DIRECTIONS[]{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
/// About one cell of the board, as a share of the window's shorter side.
constexpr double SWIPE_LENGTH = 0.12;
constexpr Seconds LONGEST_WAIT = 1;
constexpr Seconds LONGEST_ABSENCE = 600;

Point anywhere(Simulator& phone, Random& random) {
    const Size window = phone.host().screenSize();
    return {random.between(0, window.width), random.between(0, window.height)};
}

void tapAnywhere(Simulator& phone, Random& random) {
    phone.tap(anywhere(phone, random));
}

void tapSomething(Simulator& phone, Random& random) {
    std::vector<Element> elements = shownElements(phone);
    random.shuffle(elements);
    for (const Element& element : elements) {
        if (const std::optional<Point> point = pointToTouch(phone, element)) {
            phone.tap(*point);
            return;
        }
    }
    tapAnywhere(phone, random);
}

void swipe(Simulator& phone, Random& random) {
    const Size window = phone.host().screenSize();
    const Point from = anywhere(phone, random);
    phone.drag(from, from + random.pick(DIRECTIONS) * (SWIPE_LENGTH * std::min(window.width, window.height)), 3);
}

void dragAnywhere(Simulator& phone, Random& random) {
    const Point from = anywhere(phone, random);
    phone.drag(from, anywhere(phone, random));
}

void wait(Simulator& phone, Random& random) {
    phone.run(random.between(0, LONGEST_WAIT));
}

void resize(Simulator& phone, Random& random) {
    phone.resize(random.pick(SCREENS));
}

void leave(Simulator& phone, Random& random) {
    phone.away(random.between(0, LONGEST_ABSENCE));
}

struct Habit {
    int percent;
    void (*act)(Simulator&, Random&);
};

constexpr Habit HABITS[]{{35, tapSomething}, {20, tapAnywhere}, {25, swipe}, {7, dragAnywhere},
                         {10, wait},         {2, resize},       {1, leave}};

} // namespace

void actAtRandom(Simulator& phone, Random& random) {
    int roll = random.below(100);
    for (const Habit& habit : HABITS) {
        roll -= habit.percent;
        if (roll < 0) {
            habit.act(phone, random);
            return;
        }
    }
}

} // namespace vavar::drive
