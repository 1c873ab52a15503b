/*
 * Plays one random action on the simulated phone. A roll picks a habit from a weighted table, and
 * that habit draws its own points, waits and sizes from the same random source, so the order of
 * the draws is part of what a seed reproduces. The aiming helpers choose among the elements on
 * screen and fall back to any point of the window when none can be touched.
 */
#include "drive/Monkey.h"

#include "drive/Elements.h"
#include "drive/Whereabouts.h"
#include "finger/BoardFinger.h"
#include "gamePlatform/display/ui/view/UIButton.h"
#include "gamePrototype/ProjectRoot.h"

namespace vavar::drive {
namespace {

// Tall, wide and square windows, so that a resize can also turn the layout around.
constexpr Size SCREENS[]{{540, 960}, {960, 540}, {360, 780}, {1024, 768}, {768, 1024}, {600, 600}};
constexpr Point DIRECTIONS[]{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
/// About one cell of the board, as a share of the window's shorter side.
constexpr double SWIPE_LENGTH = 0.12;
/// The sandbox's buttons are no `UIButton`s; their names begin with this.
constexpr std::string_view SHEET_BUTTONS = "sandbox";
constexpr int SECOND_FINGER = 2;
constexpr Seconds LONGEST_WAIT = 1;
constexpr Seconds LONGEST_ABSENCE = 600;

Point anywhere(Simulator& phone, Random& random) {
    const Size window = phone.host().screenSize();
    return {random.between(0, window.width), random.between(0, window.height)};
}

void tapAnywhere(Simulator& phone, Random& random) {
    phone.tap(anywhere(phone, random));
}

/// Where to touch one of the elements, or else any point.
Point aimAtOneOf(std::vector<Element> elements, Simulator& phone, Random& random) {
    // Taking the first touchable element after a shuffle gives every touchable one the same
    // chance, without testing them all.
    random.shuffle(elements);
    for (const Element& element : elements) {
        if (const std::optional<Point> point = pointToTouch(phone, element)) {
            return *point;
        }
    }
    return anywhere(phone, random);
}

Point aimAtButton(Simulator& phone, Random& random) {
    std::vector<Element> elements = shownElements(phone);
    // An element stays if it is a UIButton or if its name has the sandbox's prefix.
    std::erase_if(elements, [](const Element& element) {
        return !as<UIButton>(element.object.get()) && !element.object->name().starts_with(SHEET_BUTTONS);
    });
    return aimAtOneOf(std::move(elements), phone, random);
}

void tapSomething(Simulator& phone, Random& random) {
    phone.tap(aimAtOneOf(shownElements(phone), phone, random));
}

void tapButton(Simulator& phone, Random& random) {
    phone.tap(aimAtButton(phone, random));
}

/// Two taps within one frame: the second finds whatever the first has left half done.
void tapTwice(Simulator& phone, Random& random) {
    // Both points are chosen before the first touch, so the second may land on a button that the
    // first tap has just closed or moved. Frames run only after the loop.
    for (const Point point : {aimAtButton(phone, random), aimAtButton(phone, random)}) {
        phone.touch(TouchPhase::began, point);
        phone.touch(TouchPhase::ended, point);
    }
    phone.runFrames();
}

/// A second finger holds a button while the first taps another.
void tapWithTwoFingers(Simulator& phone, Random& random) {
    const Point held = aimAtButton(phone, random);
    // The finger goes down before the other one aims, so the tap's button is chosen while this one
    // is already held.
    phone.touch(TouchPhase::began, held, SECOND_FINGER);
    tapButton(phone, random);
    phone.run(random.between(0, LONGEST_WAIT));
    // Lifted at the point where it went down, even if the tap has meanwhile changed what lies
    // there.
    phone.touch(TouchPhase::ended, held, SECOND_FINGER);
}

void swipe(Simulator& phone, Random& random) {
    const Size window = phone.host().screenSize();
    const Point from = anywhere(phone, random);
    // In a 540 by 960 window the swipe is 540 * 0.12 = 64.8 long, whichever of the four directions
    // is picked.
    phone.drag(from, from + random.pick(DIRECTIONS) * (SWIPE_LENGTH * std::min(window.width, window.height)), 3);
}

/// Swipes where a match is, whatever may cover the board.
void makeMatch(Simulator& phone, Random& random) {
    using namespace match3;
    // The project root is asked for only on the player's turn. At other times it stays null and no
    // swap is sought.
    ProjectRoot* root = isPlayersTurn() ? &ProjectRoot::inst() : nullptr;
    Bot bot(Bot::Style::GREEDY, random.nextBits());
    const std::optional<Swap> swap = root ? bot.chooseSwap(*root->board(), *root->session()) : std::nullopt;
    // With no swap to make, up to a second passes, which gives the board time to move on.
    if (!swap) {
        phone.run(random.between(0, LONGEST_WAIT));
        return;
    }
    const BoardFinger finger(phone);
    const Point from = finger.placeOf(swap->cell);
    const Point neighbour = finger.placeOf(swap->cell + getOffset(swap->direction).value());
    // The drag goes half as far again as the neighbour: if that lies 80 to the right, the finger
    // ends 120 to the right.
    phone.drag(from, from + (neighbour - from) * 1.5, 3);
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

void pressEscape(Simulator& phone, Random&) {
    phone.pressKey(KeyCode::ESCAPE);
}

struct Habit {
    int percent;
    void (*act)(Simulator&, Random&);
};

// The shares must add up to 100. With less, some rolls would do nothing; with more, the last
// habits would get less than their share or none.
constexpr Habit HABITS[]{{18, tapButton}, {18, tapSomething}, {9, tapAnywhere},  {4, tapTwice}, {2, tapWithTwoFingers},
                         {30, makeMatch}, {7, swipe},         {4, dragAnywhere}, {4, wait},     {2, resize},
                         {1, leave},      {1, pressEscape}};

} // namespace

// Each share is taken off the roll until it falls below zero. A roll of 40 goes to 22, then 4,
// then -5, and so ends at tapAnywhere. The roll is from 0 to 99, so a habit with 18 percent gets
// exactly 18 of its values.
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
